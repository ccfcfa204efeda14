// The second shelter. Its one exit, in the south wall, leads back to the first; the player
// arrives beside it. Its pads buy a bench, a plant, a dining area and the recycle room.
local flophouse = import 'lib/flophouse.libsonnet';
local pads = import 'lib/buy_pads.libsonnet';
local p = import 'lib/palette.libsonnet';
local recycler = import 'lib/recycler.libsonnet';

local unlocked = [
  pads.furniture('Bench', 'models/bench', [-5.5, 0, -2], yaw=90, size=[2, 0.6, 0.6]),
  pads.furniture('Plant', 'models/plant', [6.5, 0, -10.5], size=[0.7, 1.2, 0.7]),
  pads.floorArea('Dining Area', [7, 6], [3.5, 0, 1], p.floorKitchen),
  pads.furniture('Dining Bench', 'models/bench', [3.5, 0, 1], size=[2, 0.6, 0.6]),
] + recycler.room('Recycle Room', [-5, 0, 9.5]);

local sequence = [
  pads.buyPad('Bench Pad', 20, [-2, 0, -4], '🪑', unlocks=['Bench']),
  pads.buyPad('Plant Pad', 30, [2, 0, -8], '🪴', unlocks=['Plant']),
  pads.buyPad('Dining Area Pad', 80, [2, 0, -1], '🍲', unlocks=['Dining Area', 'Dining Bench']),
  pads.buyPad('Recycler Pad', 120, [-3, 0, 5], '♻️', unlocks=['Recycle Room', 'Recycle Room Money']),
  pads.startMoney(),
  pads.buyingManager([
    pads.stage('Bench Pad', optional=['Plant Pad']),
    pads.stage('Dining Area Pad'),
    pads.stage('Recycler Pad'),
  ]),
];

flophouse.shelter('#D4EBC4', exits=[{ next: false, x: -4 }], playerPosition=[-4, 0, -7],
                  extras=unlocked + sequence)
