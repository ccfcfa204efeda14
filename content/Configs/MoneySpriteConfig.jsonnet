// The money pictures of each shelter, for the currency bar, banknotes, stacks, piles and boxes.
local pictures(scene, note) = {
  sceneName: scene,
  topPanel: note,
  single: note,
  smallStack: note,
  bigStack: '💰',
  pile: '💰',
  moneyBox: '🧰',
  moneyBoxRv: '🎁',
};

{
  type: 'MoneySpriteConfig',
  sceneSprites: [
    pictures('FlopHouse1', '💵'),
    pictures('FlopHouse2', '💶'),
  ],
}
