// The first shelter. Its one exit, in the north wall, leads on to the second. Until it has
// rooms, its pads buy furniture, a sleeping area, a money stack and beds, one stage after
// another.
local bots = import 'lib/bots.libsonnet';
local carry = import 'lib/carry.libsonnet';
local flophouse = import 'lib/flophouse.libsonnet';
local money = import 'lib/money.libsonnet';
local offers = import 'lib/offers.libsonnet';
local pads = import 'lib/buy_pads.libsonnet';
local p = import 'lib/palette.libsonnet';

local s = import 'lib/scene.libsonnet';
local hints = import 'lib/hints.libsonnet';

// Hobos about the hall, until the shelter has rooms for them: one on its rounds, and now and
// then one who comes in by the south-west corner and leaves by the north-west one.
local hobos =
  [bots.exit([-6, 0, 10.5]), bots.passersBy([-6, 0, -10.5], 12)]
  + bots.wanderer('Wanderer', [[-5, 0, 8], [5, 0, 8], [5, 0, -8], [-5, 0, -8]]);

// Until rooms pay into them, money stacks take a banknote every second or two.
local moneyStacks = [money.moneyStack('Money Stack', 'FlopHouse1', [2.1, 0, -7.3], trickle=2)];

local unlocked = [
  pads.furniture('Bench', 'models/bench', [-5.5, 0, -5], yaw=90, size=[2, 0.6, 0.6]),
  pads.floorArea('Sleeping Area', [6, 7], [4, 0, 4], p.floorSleep),
  pads.furniture('Bed 1', 'models/bed', [2.5, 0, 4], size=[1.1, 0.6, 2.1]),
  pads.furniture('Plant', 'models/plant', [-6.5, 0, -10.5], size=[0.7, 1.2, 0.7]),
  money.moneyStack('Money Stack 2', 'FlopHouse1', [-5, 0, 3], trickle=1.5, active=false),
  pads.furniture('Bed 2', 'models/bed', [4.5, 0, 4], size=[1.1, 0.6, 2.1]),
  pads.furniture('Bed 3', 'models/bed', [6.5, 0, 4], size=[1.1, 0.6, 2.1]),
];

local sequence = [
  // Buying the bench also ends the first steps, for a player who skipped the money too.
  hints.onPad(pads.buyPad('Bench Pad', 10, [-2.5, 0, -5], '🪑', unlocks=['Bench']),
              hints.padHint('Bench Pad', 'Buy a bench for your visitors', '🪑', reward=20),
              extraActions=[hints.advance(1), hints.advance(2)]),
  hints.onPad(pads.buyPad('Sleeping Area Pad', 40, [2.5, 0, -4], '🛏️', unlocks=['Sleeping Area', 'Bed 1']),
              hints.padHint('Sleeping Area Pad', 'Open a sleeping area', '🛏️', reward=30)),
  pads.buyPad('Plant Pad', 25, [-2.5, 0, -9], '🪴', unlocks=['Plant']),
  hints.onPad(pads.buyPad('Money Stack Pad', 60, [-2.5, 0, 0], '💵', unlocks=['Money Stack 2']),
              hints.padHint('Money Stack Pad', 'Set up a money stack', '💵', reward=40)),
  hints.onPad(pads.buyPad('Beds Pad', 120, [2.5, 0, 0], '🛏️', unlocks=['Bed 2', 'Bed 3']),
              hints.padHint('Beds Pad', 'Add two more beds', '🛏️', reward=60)),
  pads.startMoney(),
  pads.buyingManager([
    pads.stage('Bench Pad'),
    pads.stage('Sleeping Area Pad', optional=['Plant Pad']),
    pads.stage('Money Stack Pad'),
    pads.stage('Beds Pad'),
  ]),
];

// Offers: the banner, helpers on the pads, a bag of money for a video and a chest of gems.
local withOffers = [if std.objectHas(o, 'components') && std.length([c for c in o.components if c.type == 'BuyController']) > 0
                    then offers.withHelper(o) else o for o in sequence]
                   + offers.managers()
                   + [offers.videoBag('Money Bag', [5, 0, -9]), offers.gemChest('Gem Chest', [-6.3, 0, 6])];

// The first steps: the card and an arrow lead a new player to the money, then to the first pad.
local firstSteps = hints.firstSteps([2.1, 0, -7.3], 'Bench Pad', [-2.5, 0, -5]);

flophouse.shelter('#FFFFFF', exits=[{ next: true, x: 4 }], leading=[hints.manager()],
                  extras=hobos + moneyStacks + unlocked + withOffers + carry.towelRun() + firstSteps)
