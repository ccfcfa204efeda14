// Soft money: the banknotes of the shelters.
{ type: 'Currency', Type: 'soft', defaultSprite: '💵' }
