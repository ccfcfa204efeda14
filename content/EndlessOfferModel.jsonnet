// The endless offer's chain: ten cards, the last four of which repeat for ever, and three
// chests that no single claim can jump over (the points after each claim grow by its number).
{
  type: 'EndlessOfferModel',
  loopLast: 4,
  raritySpriteEntries: [
    { rarity: 'Common', sprite: '' },
    { rarity: 'Uncommon', sprite: '' },
    { rarity: 'Rare', sprite: '' },
    { rarity: 'Epic', sprite: '' },
    { rarity: 'Legendary', sprite: '' },
  ],
  ChestShowcaseSprite: { Sprite: '🎁', Scale: [1, 1], Description: 'Chest' },
  ChestRewards: ['Configs/EndlessOffer/Chest1', 'Configs/EndlessOffer/Chest2', 'Configs/EndlessOffer/Chest3'],
  offerRewards: ['Configs/EndlessOffer/Card%d' % i for i in std.range(1, 10)],
}
