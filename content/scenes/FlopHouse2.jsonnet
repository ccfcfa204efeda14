// The second shelter. Its one exit, in the south wall, leads back to the first; the player
// arrives beside it. Its pads buy a bench, a plant and a dining area.
local flophouse = import 'lib/flophouse.libsonnet';
local pads = import 'lib/buy_pads.libsonnet';
local p = import 'lib/palette.libsonnet';

local unlocked = [
  pads.furniture('Bench', 'models/bench', [-5.5, 0, -2], yaw=90, size=[2, 0.6, 0.6]),
  pads.furniture('Plant', 'models/plant', [6.5, 0, -10.5], size=[0.7, 1.2, 0.7]),
  pads.floorArea('Dining Area', [7, 6], [3.5, 0, 5], p.floorKitchen),
  pads.furniture('Dining Bench', 'models/bench', [3.5, 0, 5], size=[2, 0.6, 0.6]),
];

local sequence = [
  pads.buyPad('Bench Pad', 20, [-2, 0, -4], '🪑', unlocks=['Bench']),
  pads.buyPad('Plant Pad', 30, [2, 0, -8], '🪴', unlocks=['Plant']),
  pads.buyPad('Dining Area Pad', 80, [2, 0, -1], '🍲', unlocks=['Dining Area', 'Dining Bench']),
  pads.startMoney(),
  pads.buyingManager([
    pads.stage('Bench Pad', optional=['Plant Pad']),
    pads.stage('Dining Area Pad'),
  ]),
];

flophouse.shelter('#D4EBC4', exits=[{ next: false, x: -4 }], playerPosition=[-4, 0, -7],
                  extras=unlocked + sequence)
