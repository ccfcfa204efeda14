// The first shelter. Its one exit, in the north wall, leads on to the second. Its pads buy
// furniture, a sleeping area, a money stack and beds, then a kitchen, showers, a barbershop
// and a wardrobe, one stage after another, then staff, then two upgrades of every room. The rooms line the west and east walls and open
// onto the aisle that runs from the hall in the south to the exit.
local bots = import 'lib/bots.libsonnet';
local carry = import 'lib/carry.libsonnet';
local flophouse = import 'lib/flophouse.libsonnet';
local money = import 'lib/money.libsonnet';
local offers = import 'lib/offers.libsonnet';
local pads = import 'lib/buy_pads.libsonnet';
local p = import 'lib/palette.libsonnet';
local workers = import 'lib/workers.libsonnet';
local upgrades = import 'lib/upgrades.libsonnet';
local zones = import 'lib/zones.libsonnet';

local s = import 'lib/scene.libsonnet';
local specialHobos = import 'lib/special_hobos.libsonnet';
local hints = import 'lib/hints.libsonnet';
local incidents = import 'lib/incidents.libsonnet';

// Hobos come in by the mat in the south-west corner and go out again beside it: every few
// seconds one who walks the zones, while some open zone can take one, and now and then one who
// only passes through. One more does its rounds of the hall.
local hobos =
  [
    bots.exit([-2.8, 0, -11.3]),
    bots.passersBy([-5.2, 0, -11.3], 12),
    bots.arrivals([-4.6, 0, -11.3], 4),
    s.object('Door Mat', [s.meshRenderer('models/floorMark', tint=p.woodDark, castShadows=false)],
             position=[-4, 0, -11.2], scale=[3.2, 1, 1.2]),
  ]
  + bots.wanderer('Wanderer', [[-4, 0, -3.4], [4.4, 0, -3.4], [4.4, 0, -10.4], [-4, 0, -10.4]]);

// Until rooms pay into them, money stacks take a banknote every second or two.
local moneyStacks = [money.moneyStack('Money Stack', 'FlopHouse1', [2.1, 0, -7.3], trickle=2)];

local unlocked = [
  pads.furniture('Bench', 'models/bench', [-5.5, 0, -5], yaw=90, size=[2, 0.6, 0.6]),
  pads.furniture('Plant', 'models/plant', [-6.5, 0, -10.5], size=[0.7, 1.2, 0.7]),
  money.moneyStack('Money Stack 2', 'FlopHouse1', [1.0, 0, 7.8], trickle=1.5, active=false),
] + zones.upgradable(cook=true, towelShelf=true, fire=true, meals=true, courier='Courier');

// Once the rooms are staffed, each room can be upgraded twice: a paid upgrade pad, standing
// where the room's own pad stood, opens the chooser of three new looks for that room.
local upgradeAt = {
  Kitchen: [-0.9, 0, -0.1],
  Shower: [-0.9, 0, 8],
  Barbershop: [0.9, 0, 0],
  Wardrobe: [-0.9, 0, 4.65],
  'Sleeping Area': [0.9, 0, 5.6],
};
local upgradePrices = {
  '2': { Kitchen: 400, Shower: 450, Barbershop: 500, Wardrobe: 550, 'Sleeping Area': 600 },
  '3': { Kitchen: 800, Shower: 900, Barbershop: 1000, Wardrobe: 1100, 'Sleeping Area': 1200 },
};
local roomWord = { Kitchen: 'kitchen', Shower: 'showers', Barbershop: 'barbershop', Wardrobe: 'wardrobe',
                   'Sleeping Area': 'sleeping area' };
local upgradePads = [
  local name = kind + ' Upgrade ' + level + ' Pad';
  hints.onPad(upgrades.pad(name, zones.anchors[kind], upgradePrices[level][kind], upgradeAt[kind], level=std.parseInt(level)),
              hints.padHint(name, 'Upgrade the ' + roomWord[kind], '⬆️', reward=50))
  for level in ['2', '3']
  for kind in ['Kitchen', 'Shower', 'Barbershop', 'Wardrobe', 'Sleeping Area']
];

// Trouble, once every room is open: a fire in the kitchen, a food fight across the hall
// and a brawl in a queue. The scheduler starts with the wardrobe, the last room bought.
local trouble = [
  s.object('Fight Spots', [], [
    s.object(std.toString(i + 1), position=[[-4.4, 0, -4.4], [-1.8, 0, -4.4], [1.6, 0, -4.4], [4.2, 0, -4.4]][i])
    for i in std.range(0, 3)
  ]),
  incidents.fire('Kitchen Zone'),
  incidents.foodFight('Kitchen Zone', ['Fight Spots/' + i for i in [1, 2, 3, 4]]),
  incidents.queueFight(['Kitchen Zone', 'Shower Zone', 'Wardrobe Zone']),
] + [
  if o.name == 'Incidents' then o + { active: false } else o
  for o in incidents.scheduler(['Fire Incident', 'Food Fight Incident', 'Queue Fight Incident'])
];

local sequence = [
  // Buying the bench also ends the first steps, for a player who skipped the money too.
  hints.onPad(pads.buyPad('Bench Pad', 10, [-2.5, 0, -5], '🪑', unlocks=['Bench']),
              hints.padHint('Bench Pad', 'Buy a bench for your visitors', '🪑', reward=20),
              extraActions=[hints.advance(1), hints.advance(2)]),
  hints.onPad(pads.buyPad('Sleeping Area Pad', 40, [2.5, 0, -4], '🛏️', showPoints=[zones.rooms['Sleeping Area']],
                          extraActions=zones.pad('Sleeping Area', zones.rooms['Sleeping Area'])),
              hints.padHint('Sleeping Area Pad', 'Open a sleeping area', '🛏️', reward=30)),
  pads.buyPad('Plant Pad', 25, [-2.5, 0, -9], '🪴', unlocks=['Plant']),
  hints.onPad(pads.buyPad('Money Stack Pad', 60, [0.9, 0, 7.8], '💵', unlocks=['Money Stack 2']),
              hints.padHint('Money Stack Pad', 'Set up a money stack', '💵', reward=40)),
  hints.onPad(pads.buyPad('Beds Pad', 120, [0.9, 0, 5.6], '🛏️', showPoints=['More Beds'],
                          extraActions=zones.pad('More Beds')),
              hints.padHint('Beds Pad', 'Add two more beds', '🛏️', reward=60)),
  hints.onPad(pads.buyPad('Kitchen Pad', 200, [-0.9, 0, -0.1], '🍲', showPoints=[zones.rooms.Kitchen],
                          extraActions=zones.pad('Kitchen', zones.rooms.Kitchen) + zones.stockMeals),
              hints.padHint('Kitchen Pad', 'Open a kitchen', '🍲', reward=80)),
  hints.onPad(pads.buyPad('Shower Pad', 300, [-0.9, 0, 8], '🚿', showPoints=[zones.rooms.Shower],
                          extraActions=zones.pad('Shower', zones.rooms.Shower) + zones.stockTowels(zones.rooms.Shower)),
              hints.padHint('Shower Pad', 'Open the showers', '🚿', reward=100)),
  hints.onPad(pads.buyPad('Barbershop Pad', 450, [0.9, 0, 0], '💈', showPoints=[zones.rooms.Barbershop],
                          extraActions=zones.pad('Barbershop', zones.rooms.Barbershop)),
              hints.padHint('Barbershop Pad', 'Open a barbershop', '💈', reward=120)),
  hints.onPad(pads.buyPad('Wardrobe Pad', 600, [-0.9, 0, 4.65], '👕', unlocks=['Incidents'],
                          showPoints=[zones.rooms.Wardrobe],
                          extraActions=zones.pad('Wardrobe', zones.rooms.Wardrobe)),
              hints.padHint('Wardrobe Pad', 'Open a wardrobe', '👕', reward=150)),
] + workers.hire('West Cleaner', 'Cleaner', 250, [-0.9, 0, 2.6], [-1.2, 0, 6.2], fields={ Rooms: zones.westRooms },
                 workTag='Cleaning')
+ workers.hire('East Cleaner', 'Cleaner', 250, [0.9, 0, 2.2], [1.2, 0, 1.8], fields={ Rooms: zones.eastRooms },
               workTag='Cleaning')
// A cook at the kitchen counter, and a supplier stocking the showers' towel shelf from the
// laundry table.
+ workers.hire('Cook', 'Server', 300, [-2.5, 0, -7], [-4.95, 0, -0.1], fields={ Rooms: [zones.rooms.Kitchen] }, workTag='Serving')
// A courier who carries meals from the stove to the counter whenever it has run out.
+ workers.hire('Courier', 'Courier', 300, [-2.5, 0, -7], [-1.2, 0, 0.9], fields={
  Rooms: [zones.rooms.Kitchen],
  ItemsGetPoint: 'Kitchen Zone/Fittings/Stove/Pick Zone',
  TrashCanPoint: 'Kitchen Zone/Fittings/Bin Spot',
  WorkingTag: 'Tags/Delivering',
})
+ workers.hire('Towel Supplier', 'Supplier', 350, [-0.6, 0, 11.6], [1.2, 0, 11.4],
               fields={ Rooms: [zones.rooms.Shower], StoragePoint: 'Laundry Table/Pick Zone' },
               more=[{ type: 'Tags', _tags: ['Tags/Supplying'] }])
+ upgradePads + [
  pads.startMoney(),
  pads.buyingManager([
    pads.stage('Bench Pad'),
    pads.stage('Sleeping Area Pad', optional=['Plant Pad']),
    pads.stage('Money Stack Pad'),
    pads.stage('Beds Pad'),
    pads.stage('Kitchen Pad'),
    pads.stage('Shower Pad'),
    pads.stage('Barbershop Pad'),
    pads.stage('Wardrobe Pad'),
    pads.stage('West Cleaner Pad'),
    pads.stage('East Cleaner Pad'),
    pads.stage('Cook Pad'),
    pads.stage('Courier Pad'),
    pads.stage('Towel Supplier Pad'),
  ] + [pads.stage(pad.name) for pad in upgradePads]),
];

// The special offers that open by themselves, one on each of the second to fourth visits.
local offerShows = [
  ['PremiumPack', 'SecondVisit'],
  ['StrongStaff', 'ThirdVisit'],
  ['NoAdsPack', 'FourthVisit'],
];

// Offers: the banner, helpers on the pads, special offers that open on later visits, a bag of
// money for a video and a chest of gems.
local withOffers = [if std.objectHas(o, 'components') && std.length([c for c in o.components if c.type == 'BuyController']) > 0
                    then offers.withHelper(o) else o for o in sequence]
                   + offers.managers() + [offers.timers(), offers.shows(offerShows)]
                   + [offers.videoBag('Money Bag', [5, 0, -9]), offers.gemChest('Gem Chest', [-6.3, 0, -8])];

// The first steps: the card and an arrow lead a new player to the money, then to the first pad.
local firstSteps = hints.firstSteps([2.1, 0, -7.3], 'Bench Pad', [-2.5, 0, -5]);

// The laundry table stands well back from the showers' queue: hobos going in to the towel
// shelf and coming out of the cubicles pass between the two both ways at once.
flophouse.shelter('#FFFFFF', exits=[{ next: true, x: 4 }], leading=[hints.manager()], savers=zones.savers,
                  extras=hobos + moneyStacks + unlocked + trouble + withOffers
                         + carry.towelRun(shelfAt=[-2.9, 0, 10.1], helpers=['Tags/Supplying']) + firstSteps
                         + specialHobos.all(specialHobos.firstShelter))
