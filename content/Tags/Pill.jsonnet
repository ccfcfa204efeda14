// A medicine of the emergency room.
{ type: 'Tag' }
