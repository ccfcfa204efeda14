// A medicine the emergency room's patients may need, with the icon shown over their bed.
{ type: 'TypeOfMedicine', tag: 'Tags/Bandage', MedicineSprite: '🩹' }
