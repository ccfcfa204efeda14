// The first shelter. Its pads buy furniture, a sleeping area, a money stack and beds, then a
// kitchen, showers, a barbershop and a wardrobe, one stage after another, then staff and their
// first training, and then the long middle: the rooms' better looks, each followed by a cheaper
// step (hall furniture or more training) while the swapped room fills again. The
// rooms line the west and east walls and open onto the aisle that runs from the hall in the
// south to the exit in the north, which leads on to the second shelter once the last pad here
// is bought.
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
  pads.furniture('Hall Bench', 'models/bench', [6.6, 0, -5.6], yaw=90, size=[2, 0.6, 0.6]),
  pads.furniture('Corner Plant', 'models/plant', [6.9, 0, -11.1], size=[0.7, 1.2, 0.7]),
  pads.furniture('Reading Table', 'models/dining_table', [5.9, 0, -8.2], size=[1.1, 0.75, 1.1]),
  pads.furniture('Waiting Bench', 'models/bench', [6.6, 0, -9.8], yaw=90, size=[2, 0.6, 0.6]),
  pads.furniture('Hall Plant', 'models/plant', [-7.3, 0, -3.3], size=[0.7, 1.2, 0.7]),
  pads.furniture('Doorway Plant', 'models/plant', [7.3, 0, -3.6], size=[0.7, 1.2, 0.7]),
  pads.furniture('Bench Plant', 'models/plant', [-7.3, 0, -6.8], size=[0.7, 1.2, 0.7]),
  pads.furniture('Side Plant', 'models/plant', [7.3, 0, -7.2], size=[0.7, 1.2, 0.7]),
  pads.furniture('Door Bench', 'models/bench', [-0.6, 0, -11.3], size=[2, 0.6, 0.6]),
  money.moneyStack('Money Stack 2', 'FlopHouse1', [1.0, 0, 7.8], trickle=1, active=false),
  money.moneyStack('Money Stack 3', 'FlopHouse1', [2.1, 0, -10.2], trickle=0.6, active=false),
] + zones.upgradable(cook=true, towelShelf=true, fire=true, meals=true, courier='Courier');

// The exit to the second shelter opens with the last purchase here.
local exitNext = { next: true, x: 4, closed: true };

// A mandatory pad with its hint card, which shows the pad's own icon.
local iconOf(pad) = [c for c in pad.children if c.name == 'Icon'][0].components[0].text;
local step(pad, text, reward, extraActions=[]) =
  hints.onPad(pad, hints.padHint(pad.name, text, iconOf(pad), reward=reward), extraActions=extraActions);

// A worker with the pad that hires it, the pad with its hint.
local hire(name, kind, price, padAt, at, text, reward, fields={}, workTag=null, more=[]) =
  local hired = workers.hire(name, kind, price, padAt, at, fields=fields, workTag=workTag, more=more);
  [step(hired[0], text, reward), hired[1]];
// A pad that trains a hired worker to a level of its upgrade table; it stands where the worker's
// own pad stood.
local level(name, n, price, padAt, text, reward) = step(workers.upgrade(name, n, price, padAt), text, reward);

// Once the rooms are staffed, each room can be upgraded twice: a paid upgrade pad, standing
// where the room's own pad stood, opens the chooser of three new looks for that room.
local upgradeAt = {
  Kitchen: [-0.9, 0, -0.1],
  Shower: [-0.9, 0, 8],
  Barbershop: [0.9, 0, 0],
  Wardrobe: [-0.9, 0, 4.65],
  'Sleeping Area': [0.9, 0, 5.6],
};
local roomWord = { Kitchen: 'kitchen', Shower: 'showers', Barbershop: 'barbershop', Wardrobe: 'wardrobe',
                   'Sleeping Area': 'sleeping area' };
local roomUpgrade(kind, n, price, reward) =
  local name = kind + ' Upgrade ' + n + ' Pad';
  step(upgrades.pad(name, zones.anchors[kind], price, upgradeAt[kind], level=n),
       'Upgrade the ' + roomWord[kind] + (if n == 2 then '' else ' once more'), reward);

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

local westCleaner = hire('West Cleaner', 'Cleaner', 500, [-0.9, 0, 2.6], [-1.2, 0, 6.2],
                         'Hire a cleaner for the kitchen, wardrobe and showers', 100,
                         fields={ Rooms: zones.westRooms }, workTag='Cleaning');
local eastCleaner = hire('East Cleaner', 'Cleaner', 450, [0.9, 0, 2.2], [1.2, 0, 1.8],
                         'Hire a cleaner for the barbershop and sleeping area', 100,
                         fields={ Rooms: zones.eastRooms }, workTag='Cleaning');
// A cook at the kitchen counter, and a supplier stocking the showers' towel shelf from the
// laundry table.
local cook = hire('Cook', 'Server', 700, [-2.5, 0, -7], [-4.95, 0, -0.1], 'Hire a cook for the kitchen', 120,
                  fields={ Rooms: [zones.rooms.Kitchen] }, workTag='Serving');
// A courier who carries meals from the stove to the counter whenever it has run out.
local courier = hire('Courier', 'Courier', 1000, [-2.5, 0, -7], [-1.2, 0, 0.9], 'Hire a courier to bring the meals', 120,
                     fields={
                       Rooms: [zones.rooms.Kitchen],
                       ItemsGetPoint: 'Kitchen Zone/Fittings/Stove/Pick Zone',
                       TrashCanPoint: 'Kitchen Zone/Fittings/Bin Spot',
                       WorkingTag: 'Tags/Delivering',
                     });
local towelSupplier = hire('Towel Supplier', 'Supplier', 650, [-0.6, 0, 11.6], [1.2, 0, 11.4],
                           'Hire a supplier to fetch the towels', 140,
                           fields={ Rooms: [zones.rooms.Shower], StoragePoint: 'Laundry Table/Pick Zone' },
                           more=[{ type: 'Tags', _tags: ['Tags/Supplying'] }]);
local workerPads = westCleaner + eastCleaner + cook + courier + towelSupplier;

// The purchases in the order the sequence opens them; each stage holds its mandatory pad and
// the optional pads that open beside it.
local stages = [
  // Buying the bench also ends the first steps, for a player who skipped the money too.
  [step(pads.buyPad('Bench Pad', 10, [-2.5, 0, -5], '🪑', unlocks=['Bench']), 'Buy a bench for your visitors', 20,
        extraActions=[hints.advance(1), hints.advance(2)])],
  [
    step(pads.buyPad('Sleeping Area Pad', 40, [2.5, 0, -4], '🛏️', showPoints=[zones.rooms['Sleeping Area']],
                     extraActions=zones.pad('Sleeping Area', zones.rooms['Sleeping Area'])), 'Open a sleeping area', 30),
    pads.buyPad('Plant Pad', 25, [-2.5, 0, -9], '🪴', unlocks=['Plant']),
  ],
  [step(pads.buyPad('Money Stack Pad', 60, [0.9, 0, 7.8], '💵', unlocks=['Money Stack 2']), 'Set up a money stack', 40)],
  [step(pads.buyPad('Beds Pad', 120, [0.9, 0, 5.6], '🛏️', showPoints=['More Beds'], extraActions=zones.pad('More Beds')),
        'Add two more beds', 60)],
  [step(pads.buyPad('Kitchen Pad', 300, [-0.9, 0, -0.1], '🍲', showPoints=[zones.rooms.Kitchen],
                    extraActions=zones.pad('Kitchen', zones.rooms.Kitchen) + zones.stockMeals), 'Open a kitchen', 80)],
  [step(pads.buyPad('Shower Pad', 500, [-0.9, 0, 8], '🚿', showPoints=[zones.rooms.Shower],
                    extraActions=zones.pad('Shower', zones.rooms.Shower) + zones.stockTowels(zones.rooms.Shower)),
        'Open the showers', 100)],
  [step(pads.buyPad('Barbershop Pad', 700, [0.9, 0, 0], '💈', showPoints=[zones.rooms.Barbershop],
                    extraActions=zones.pad('Barbershop', zones.rooms.Barbershop)), 'Open a barbershop', 120)],
  [step(pads.buyPad('Wardrobe Pad', 650, [-0.9, 0, 4.65], '👕', unlocks=['Incidents'], showPoints=[zones.rooms.Wardrobe],
                    extraActions=zones.pad('Wardrobe', zones.rooms.Wardrobe)), 'Open a wardrobe', 150)],
  [westCleaner[0]],
  [eastCleaner[0], pads.buyPad('Hall Bench Pad', 80, [4.3, 0, -5.6], '🪑', unlocks=['Hall Bench'])],
  [cook[0]],
  [courier[0]],
  [towelSupplier[0], pads.buyPad('Corner Plant Pad', 60, [4.6, 0, -11], '🪴', unlocks=['Corner Plant'])],
  [level('West Cleaner', 2, 600, [-0.9, 0, 2.6], 'Train the west cleaner', 100)],
  [level('East Cleaner', 2, 550, [0.9, 0, 2.2], 'Train the east cleaner', 110)],
  [level('Cook', 2, 650, [-2.5, 0, -7], 'Train the cook', 120)],
  [level('Courier', 2, 650, [-2.5, 0, -7], 'Train the courier', 130)],
  [level('Towel Supplier', 2, 700, [-0.6, 0, 11.6], 'Train the towel supplier', 140)],
  [step(pads.buyPad('Hall Plant Pad', 800, [-3.2, 0, -3.3], '🪴', unlocks=['Hall Plant']), 'Put a plant in the hall', 110)],
  [step(pads.buyPad('Doorway Plant Pad', 900, [4.3, 0, -5.6], '🪴', unlocks=['Doorway Plant']),
        'Put a plant by the doorway', 120)],
  [step(pads.buyPad('Door Bench Pad', 1000, [-0.6, 0, -9], '🪑', unlocks=['Door Bench']), 'Buy a bench by the door', 130)],
  [step(pads.buyPad('Money Stack 3 Pad', 2200, [2.1, 0, -10.2], '💵', unlocks=['Money Stack 3']),
        'Set up a third money stack', 150)],
  // The long middle: the rooms' better looks, each followed by a cheaper step (a piece for the
  // hall or a worker's training) while the room that was swapped fills again.
  [roomUpgrade('Kitchen', 2, 3100, 100)],
  [level('West Cleaner', 3, 2600, [-0.9, 0, 2.6], 'Train the west cleaner again', 110)],
  [roomUpgrade('Shower', 2, 3200, 110)],
  [level('East Cleaner', 3, 2750, [0.9, 0, 2.2], 'Train the east cleaner again', 120)],
  [roomUpgrade('Barbershop', 2, 3350, 130)],
  [step(pads.buyPad('Waiting Bench Pad', 2850, [4.3, 0, -9.8], '🪑', unlocks=['Waiting Bench']),
        'Buy a bench for the waiting visitors', 130)],
  [roomUpgrade('Wardrobe', 2, 3350, 140)],
  [level('Cook', 3, 3100, [-2.5, 0, -7], 'Train the cook again', 140)],
  [roomUpgrade('Sleeping Area', 2, 3550, 150)],
  [step(pads.buyPad('Bench Plant Pad', 2850, [-2.5, 0, -5], '🪴', unlocks=['Bench Plant']), 'Put a plant by the bench', 160)],
  [roomUpgrade('Kitchen', 3, 3700, 160)],
  [level('Courier', 3, 3200, [-2.5, 0, -7], 'Train the courier again', 170)],
  [roomUpgrade('Shower', 3, 3700, 180)],
  [level('Towel Supplier', 3, 3200, [-0.6, 0, 11.6], 'Train the towel supplier again', 180)],
  [roomUpgrade('Barbershop', 3, 3850, 190)],
  [level('West Cleaner', 4, 3200, [-0.9, 0, 2.6], 'Train the west cleaner once more', 200)],
  [roomUpgrade('Wardrobe', 3, 3850, 200)],
  [step(pads.buyPad('Side Plant Pad', 3200, [3.6, 0, -8.2], '🪴', unlocks=['Side Plant']),
        'Put another plant in the hall', 210)],
  [roomUpgrade('Sleeping Area', 3, 4050, 210)],
  [level('East Cleaner', 4, 3350, [0.9, 0, 2.2], 'Train the east cleaner once more', 220)],
  [level('Cook', 4, 3550, [-2.5, 0, -7], 'Train the cook once more', 230)],
  [level('Courier', 4, 3700, [-2.5, 0, -7], 'Train the courier once more', 230)],
  [level('Towel Supplier', 4, 3700, [-0.6, 0, 11.6], 'Train the towel supplier once more', 240)],
  // Last, a reading table for the hall, with which the way on to the second shelter opens.
  [step(pads.buyPad('Reading Table Pad', 4200, [3.6, 0, -8.2], '📚', unlocks=['Reading Table']),
        'Set a reading table in the hall', 250)],
];

// The last stage's pad opens the exit, and its purchase shows it.
local lastStage = stages[std.length(stages) - 1];
local opening(pad) = pad + {
  components: [
    if c.type == 'BuyController' then c + {
      interact+: { activate+: flophouse.openExit(exitNext) },
      PointsToShowOnBuy+: [flophouse.exitPad(exitNext)],
    } else c
    for c in super.components
  ],
};
local stagePads = [pad for stage in stages[0:std.length(stages) - 1] for pad in stage]
                  + [opening(lastStage[0])] + lastStage[1:];

local sequence = stagePads + [workerPads[i] for i in std.range(0, std.length(workerPads) - 1) if i % 2 == 1] + [
  pads.startMoney(),
  pads.buyingManager([pads.stage(stage[0].name, optional=[pad.name for pad in stage[1:]]) for stage in stages]),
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
flophouse.shelter('#FFFFFF', exits=[exitNext], leading=[hints.manager()], savers=zones.savers,
                  extras=hobos + moneyStacks + unlocked + trouble + withOffers
                         + carry.towelRun(shelfAt=[-2.9, 0, 10.1], helpers=['Tags/Supplying']) + firstSteps
                         + specialHobos.all(specialHobos.firstShelter))
