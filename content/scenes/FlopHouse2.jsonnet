// The second shelter: a hall with four rooms and the recycle room, and an east wing for the
// timed events. Its one exit, in the south wall, leads back to the first; the player arrives
// beside it. Against the first shelter's plan the rooms change sides: the barbershop and the
// showers line the west wall, the sleeping area and the kitchen the east one, and the recycle
// room fills the north end. A doorway in the east wall opens onto the wing with the emergency
// room in its north half and the stage in its south half, the pandemic's car between them.
//
// One purchase after another opens the hall's rooms, a cleaner, the recycle room, then the
// wing's emergency room (with which the pandemic can break out) and stage, and more beds and
// staff; every mandatory pad has a hint card saying what it buys.
local bots = import 'lib/bots.libsonnet';
local events = import 'lib/events.libsonnet';
local flophouse = import 'lib/flophouse.libsonnet';
local flophouse2 = import 'lib/flophouse2.libsonnet';
local hints = import 'lib/hints.libsonnet';
local incidents = import 'lib/incidents.libsonnet';
local money = import 'lib/money.libsonnet';
local offers = import 'lib/offers.libsonnet';
local pads = import 'lib/buy_pads.libsonnet';
local p = import 'lib/palette.libsonnet';
local recycler = import 'lib/recycler.libsonnet';
local s = import 'lib/scene.libsonnet';
local workers = import 'lib/workers.libsonnet';
local zones = import 'lib/zones.libsonnet';

// The second shelter's colours: a lavender hall, a mint wing, and rooms in deeper shades.
local hallTint = '#E4DCF7';
local wingTint = '#D6EFE2';

// Where the first shelter's helpers put each room, and where this shelter puts it.
local withChildren(pieces, more) = [pieces[0], pieces[1] + { children+: more }];
local kitchen = flophouse2.zone(
  withChildren(zones.kitchen(), [incidents.fireFittings('Kitchen/Fire', position=[-0.1, 0, 2])]),
  from=[-4.8, 0, -0.1], to=[4.8, 0, -2.6], turn=true, floor='#F4C9A8');
local sleeping = flophouse2.zone(
  // Each of the two sleeping rooms has the fittings of its own anarchy.
  withChildren(zones.sleeping(moreBedsChildren=[
    incidents.anarchyFittings('Sleeping Area/More Beds/Anarchy', standAt=[0, 0, 0], position=[1.6, 0, 0]),
  ]), [incidents.anarchyFittings('Sleeping Area/Anarchy', standAt=[0, 0, 0])]),
  from=[4.8, 0, 5.5], to=[4.8, 0, -8], floor='#B9D7A8');
local shower = flophouse2.zone(
  withChildren(zones.shower(), [incidents.showerWash('Shower/Wash', [1.4, 0, -0.6], [-1.6, 0.5, 2.1])]), from=[-4.8, 0, 9.5], to=[-4.8, 0, 3.2], floor='#A9D8E6');
local barbershop = flophouse2.zone(zones.barbershop(), from=[4.8, 0, 0], to=[-4.8, 0, -3], turn=true, floor='#E9B8C8');

local route = ['Kitchen Zone', 'Shower Zone', 'Barbershop Zone', 'Sleeping Area Zone'];
local serviceZones = [
  s.object('Zones', [{ type: 'EventManager', EventsList: route }]),
  s.object('Tips', [{ type: 'TipsCollector', moneyJumpValues: { duration: 0.5, jumpPower: 1.5, ease: 'OutQuad' }, speed: 14 }]),
] + kitchen + shower + barbershop + sleeping;

// Hobos come in at the south-west corner and leave beside it; one more wanders the hall.
local hobos = [
  bots.exit([-2.4, 0, -11.3]),
  bots.passersBy([-1.5, 0, -11.3], 14),
  bots.arrivals([-0.6, 0, -11.3], 4),
] + bots.wanderer('Wanderer', [[-1, 0, -8], [1, 0, 5], [-1, 0, 6.8], [0, 0, -4]]);

// The timed events, in the wing.
local wing = events.emergencyRoom('Emergency Room', [15, 0, 7], beds=2, goals=[3, 6, 10])
             + events.stage('Stage', [14, 0, -6.5], goals=[10, 20, 30])
             + events.pandemic('Pandemic', [18.5, 0, -1.6], 'Emergency Room',
                               spawns=[[-3.4, 6.4], [6.4, 4.6], [21.2, 0.5]],
                               wander=[[0, -4], [0, 4], [5, 4.5], [11, -0.4], [-1, -8]], hobos=8);
local hidden(objects, names) = [if std.member(names, o.name) then o + { active: false } else o for o in objects];

// The incidents: the scheduler, the brawl spots by the kitchen, the smelly hobo's patrol and
// the arrow to the showers, and the trash can in the north-east corner.
local fightSpots = s.object('Fight Spots', [], [
  s.object(std.toString(i + 1), position=[[-0.4, 0, -3.6], [1.2, 0, -3.6], [-0.4, 0, -4.6], [1.2, 0, -4.6]][i]) for i in std.range(0, 3)
]);
local patrol = s.object('Patrol', [], [
  s.object(std.toString(i), position=[[-1, 0, -9], [1, 0, -5], [-1, 0, 0], [1, 0, 6], [11, 0, -0.4], [-1, 0, -4]][i])
  for i in std.range(0, 5)
]);
local trouble = [
  fightSpots,
  patrol,
  s.object('Smelly Start', position=[-3.2, 0, -5.8]),
  // The second arrow, that turns to the showers once the smelly hobo is picked up: like the scheduler's.
  incidents.scheduler([])[0] + { name: 'Arrow To Showers' },
  incidents.fire('Kitchen Zone'),
  incidents.roomAnarchy('Sleeping Area Zone'),
  incidents.foodFight('Kitchen Zone', ['Fight Spots/' + i for i in [1, 2, 3, 4]]),
  incidents.queueFight(['Kitchen Zone', 'Shower Zone', 'Barbershop Zone']),
  incidents.smellyHobo('Shower Zone', 'Smelly Start', ['Patrol/' + i for i in std.range(0, 5)], 'Arrow To Showers'),
  incidents.trashDrop('Trash Drop Incident', 'Barbershop Zone', [7, 0, 8]),
] + incidents.scheduler(
  ['Fire Incident', 'Room Anarchy Incident', 'Food Fight Incident', 'Queue Fight Incident',
   'Smelly Hobo Incident', 'Trash Drop Incident'],
  events=['Emergency Room', 'Stage', 'Pandemic']);

local moneyStacks = [
  money.moneyStack('Hall Money', 'FlopHouse2', [-1.2, 0, -9.0], trickle=2),
  money.moneyStack('Hall Money 2', 'FlopHouse2', [3.4, 0, 3.4], trickle=1.5, active=false),
];

local unlocked = [
  pads.furniture('Sofa', 'models/bench', [-7.3, 0, -7.2], yaw=90, size=[2, 0.6, 0.6]),
  pads.furniture('Plant', 'models/plant', [-7.4, 0, -11.3], size=[0.7, 1.2, 0.7]),
  pads.furniture('Hall Bench', 'models/bench', [-1.2, 0, 6.2], size=[2, 0.6, 0.6]),
  pads.furniture('Corner Plant', 'models/plant', [-7.4, 0, 6.6], size=[0.7, 1.2, 0.7]),
  pads.furniture('Recycle Bench', 'models/bench', [4.2, 0, 7.0], size=[2, 0.6, 0.6]),
  pads.furniture('Ward Plant', 'models/plant', [21.4, 0, 7.5], size=[0.7, 1.2, 0.7]),
  pads.furniture('Reading Table', 'models/dining_table', [6.8, 0, 11.2], size=[1.1, 0.75, 1.1]),
  pads.furniture('Wing Bench 1', 'models/bench', [21.5, 0, 1.6], yaw=90, size=[2, 0.6, 0.6]),
  pads.furniture('Wing Bench 2', 'models/bench', [8.6, 0, -1.4], yaw=90, size=[2, 0.6, 0.6]),
  pads.furniture('Wing Plant 1', 'models/plant', [19.2, 0, -11.4], size=[0.7, 1.2, 0.7]),
  pads.furniture('Wing Plant 2', 'models/plant', [8.6, 0, 8.2], size=[0.7, 1.2, 0.7]),
  pads.furniture('Doorway Plant', 'models/plant', [7.4, 0, 0.6], size=[0.7, 1.2, 0.7]),
  pads.furniture('Waiting Bench', 'models/bench', [10.2, 0, 11.4], size=[2, 0.6, 0.6]),
] + recycler.room('Recycle Room', [-5, 0, 9.5]);

// A mandatory pad with its hint card, which shows the pad's own icon.
local iconOf(pad) = [c for c in pad.children if c.name == 'Icon'][0].components[0].text;
local step(pad, text, reward) = hints.onPad(pad, hints.padHint(pad.name, text, iconOf(pad), reward=reward));
local buy(name, price, at, icon, text, reward, unlocks=[], showPoints=null, extraActions=[]) =
  step(pads.buyPad(name, price, at, icon, unlocks=unlocks, showPoints=showPoints, extraActions=extraActions), text, reward);
local level(name, n, price, at, text, reward) = step(workers.upgrade(name, n, price, at), text, reward);

// A cleaner who looks after two rooms and waits at its dock in the aisle, with its hiring pad.
local cleaner(name, rooms, price, padAt, at, text, reward) =
  local hired = workers.hire(name, 'Cleaner', price, padAt, at, fields={ Rooms: rooms, DockPoint: name + ' Dock' });
  [step(hired[0], text, reward), hired[1], s.object(name + ' Dock', position=at)];
local kitchenCleaner = cleaner('Kitchen Cleaner', ['Kitchen', 'Shower'], 200, [-0.6, 0, 2.6], [1.4, 0, 2.8],
                               'Hire a cleaner for the kitchen and showers', 80);
local dormCleaner = cleaner('Dorm Cleaner', ['Sleeping Area', 'Barbershop'], 450, [-2.0, 0, -6.2], [-0.8, 0, -5.0],
                            'Hire a cleaner for the sleeping area and barbershop', 130);
local loader = recycler.loader('Truck Loader', 'Recycle Room', 680, padAt=[-2.8, 0, 5.2], at=[0.4, 0, 5.8]);

local sequence = [
  buy('Sofa Pad', 10, [-5.8, 0, -7.6], '🛋️', 'Buy a sofa for the hall', 20, unlocks=['Sofa']),
  pads.buyPad('Plant Pad', 15, [-6.4, 0, -9.8], '🪴', unlocks=['Plant']),
  buy('Soup Kitchen Pad', 40, [4.8, 0, -2.6], '🍲', 'Open the kitchen', 40, showPoints=['Kitchen'], extraActions=zones.pad('Kitchen')),
  buy('Dormitory Pad', 70, [4.8, 0, -7.6], '🛏️', 'Open the sleeping area', 50, showPoints=['Sleeping Area'],
      extraActions=zones.pad('Sleeping Area')),
  pads.buyPad('Hall Bench Pad', 30, [-0.6, 0, 4.6], '🪑', unlocks=['Hall Bench']),
  buy('Bunks Pad', 110, [0.4, 0, -7.4], '🛏️', 'Add two more beds', 60, showPoints=['Sleeping Area/More Beds'],
      extraActions=zones.pad('Sleeping Area/More Beds')),
  buy('Washroom Pad', 160, [-4.8, 0, 3.2], '🚿', 'Open the showers', 70, showPoints=['Shower'], extraActions=zones.pad('Shower')),
  pads.buyPad('Corner Plant Pad', 40, [-5.8, 0, 6.6], '🪴', unlocks=['Corner Plant']),
  kitchenCleaner[0],
  buy('Barbershop Pad', 240, [-4.8, 0, -3.0], '💈', 'Open a barbershop', 90, showPoints=['Barbershop'],
      extraActions=zones.pad('Barbershop')),
  buy('Hall Money Pad', 260, [4.0, 0, 5.2], '💵', 'Set up a second money stack', 90, unlocks=['Hall Money 2']),
  buy('Recycler Pad', 300, [-3.6, 0, 6.6], '♻️', 'Open the recycle room', 100, unlocks=['Recycle Room', 'Recycle Room Money']),
  level('Kitchen Cleaner', 2, 320, [1.6, 0, 4.6], 'Train the kitchen cleaner', 100),
  pads.buyPad('Recycle Bench Pad', 60, [4.2, 0, 7.0], '🪑', unlocks=['Recycle Bench']),
  buy('Emergency Room Pad', 380, [15, 0, 7], '🚑', 'Open the emergency room in the wing', 120,
      unlocks=['Emergency Room', 'Emergency Room Money']),
  buy('Ward Bed 3 Pad', 420, [15, 0, 7.3], '🛏️', 'Add a third bed to the ward', 120,
      extraActions=[s.call('Emergency Room/Bed 3', 'SetActive', 'MedicalBed', arg=true)]),
  dormCleaner[0],
  buy('Stage Pad', 500, [14, 0, -6.6], '🎤', 'Build the stage for a concert', 150, unlocks=['Stage', 'Stage Money'],
      extraActions=[s.call('Stage', 'SetFirstRun', 'StageRoom')]),
  pads.buyPad('Wing Bench 1 Pad', 80, [20.2, 0, 1.2], '🪑', unlocks=['Wing Bench 1']),
  buy('Ward Bed 4 Pad', 560, [18, 0, 7.3], '🛏️', 'Add a fourth bed to the ward', 160,
      extraActions=[s.call('Emergency Room/Bed 4', 'SetActive', 'MedicalBed', arg=true)]),
  level('Kitchen Cleaner', 3, 600, [1.6, 0, 6.6], 'Train the kitchen cleaner again', 160),
  level('Dorm Cleaner', 2, 640, [-0.6, 0, -1.0], 'Train the dorm cleaner', 170),
  pads.buyPad('Wing Bench 2 Pad', 90, [10.0, 0, -1.4], '🪑', unlocks=['Wing Bench 2']),
  pads.buyPad('Wing Plant 1 Pad', 60, [19.2, 0, -9.8], '🪴', unlocks=['Wing Plant 1']),
  level('Dorm Cleaner', 3, 720, [0.6, 0, -9.6], 'Train the dorm cleaner again', 180),
  pads.buyPad('Wing Plant 2 Pad', 60, [9.9, 0, 8.2], '🪴', unlocks=['Wing Plant 2']),
  pads.buyPad('Doorway Plant Pad', 70, [6.0, 0, 1.6], '🪴', unlocks=['Doorway Plant']),
  pads.buyPad('Waiting Bench Pad', 90, [10.2, 0, 10.3], '🪑', unlocks=['Waiting Bench']),
  pads.buyPad('Ward Plant Pad', 50, [20.2, 0, 7.5], '🪴', unlocks=['Ward Plant']),
  step(loader[0], 'Hire a loader to take the boxes to the truck', 180),
  buy('Reading Table Pad', 800, [5.6, 0, 10.4], '📚', 'Set a reading table in the corner', 200, unlocks=['Reading Table']),
  pads.startMoney(),
  pads.buyingManager([
    pads.stage('Sofa Pad', optional=['Plant Pad']),
    pads.stage('Soup Kitchen Pad'),
    pads.stage('Dormitory Pad', optional=['Hall Bench Pad']),
    pads.stage('Bunks Pad'),
    pads.stage('Washroom Pad', optional=['Corner Plant Pad']),
    pads.stage('Kitchen Cleaner Pad'),
    pads.stage('Barbershop Pad'),
    pads.stage('Hall Money Pad'),
    pads.stage('Recycler Pad'),
    pads.stage('Kitchen Cleaner Level 2 Pad', optional=['Recycle Bench Pad']),
    pads.stage('Emergency Room Pad'),
    pads.stage('Ward Bed 3 Pad'),
    pads.stage('Dorm Cleaner Pad'),
    pads.stage('Stage Pad', optional=['Wing Bench 1 Pad']),
    pads.stage('Ward Bed 4 Pad'),
    pads.stage('Kitchen Cleaner Level 3 Pad'),
    pads.stage('Dorm Cleaner Level 2 Pad', optional=['Wing Bench 2 Pad', 'Wing Plant 1 Pad']),
    pads.stage('Dorm Cleaner Level 3 Pad', optional=['Wing Plant 2 Pad', 'Ward Plant Pad']),
    pads.stage('Truck Loader Pad'),
    pads.stage('Reading Table Pad', optional=['Doorway Plant Pad', 'Waiting Bench Pad']),
  ]),
];

// The hint card is up from the start: it names the pad to buy next.
local hintCard = s.object('Hint Card', [{ type: 'Interact', ActivateAtStart: true, Events: [hints.open()] }]);

// The special offers that open by themselves, one on each of the first four visits.
local offerShows = [
  ['CapacityPack', 'FirstVisit'],
  ['TransportPack', 'SecondVisit'],
  ['FastStaff', 'ThirdVisit'],
  ['SpecialOffer', 'FourthVisit'],
];

local withOffers = [if std.objectHas(o, 'components') && std.length([c for c in o.components if c.type == 'BuyController']) > 0
                    then offers.withHelper(o) else o for o in sequence]
                   + offers.managers() + [offers.timers(), offers.shows(offerShows)]
                   + [offers.videoBag('Money Bag', [-6.8, 0, -5.8]), offers.gemChest('Gem Chest', [21.2, 0, -11.2])];

flophouse2.withWing(
  flophouse.shelter(hallTint, exits=[{ next: false, x: -4 }], playerPosition=[-4, 0, -7], leading=[hints.manager()],
                    extras=hobos + moneyStacks + serviceZones + unlocked + kitchenCleaner[1:] + dormCleaner[1:] + loader[1:]
                           + hidden(wing, ['Emergency Room', 'Emergency Room Money', 'Stage', 'Stage Money'])
                           + trouble + withOffers + [hintCard]),
  wingTint, 1, 7)
