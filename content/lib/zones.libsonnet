// The need-service zones of the first shelter: a kitchen, showers, a barbershop, a wardrobe
// and a sleeping area, each a room with its own floor colour, sign and furniture. Three rooms
// line the west wall and two the east one, all open onto the aisle that runs from the hall in
// the south to the exit in the north.
//
// A zone is two objects: the zone itself (its queue places, always in the scene, so that
// hobos can tell it is closed), and its room, hidden until bought, with the stations where
// visitors are served, the zone's money stack and, for a zone that the player runs, its
// reception pad. `zones.all()` gives every piece, `zones.route` the zones in the order a
// hobo visits them, and `zones.pad(zone)` what a zone's buy pad calls.
//
// A station is an object at the place where the visitor stands, turned the way the visitor
// faces while served. After a few uses it is dirty: its dirt shows and a clearing pad appears
// on it; the player, or a cleaner at work, standing on the pad cleans it and opens it again. Now and then a visitor leaves a tip
// on the floor, which flies to the player when they next walk into the room.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local rooms = import 'lib/rooms.libsonnet';
local money = import 'lib/money.libsonnet';

local playerTag = ['Tags/Player'];
local tips = 'Tips';

// Facing west (-x), east (+x) and south (-z); north is 0.
local west = -90;
local east = 90;
local south = 180;

local sub(a, b) = [a[0] - b[0], a[1] - b[1], a[2] - b[2]];

local onPlayerStay(calls, every) = {
  type: 'OnTriggerStayActivator',
  StayActivateTimeDelay: every,
  CheckTags: [{ tags: playerTag, OnActivate: calls }],
};

// A station of `kind` (its config under Configs/Zones) where the visitor plays `pose` (a bool
// of the bots' animator) while served. `path` is the station's path in the scene.
// With `servedFrom` (the path of a `servingSpot`), a cook serves the visitor from that spot
// while it is shown, from the start of a use to its end.
local station(path, name, position, yaw, kind, pose, model=null, modelYaw=0, servedFrom=null) =
  s.object(name, [
    {
      type: 'EventPoint',
      config: 'Configs/Zones/' + kind,
      SetAnimationPatrametersOn: [{ parameterType: 'Bool', Name: pose, BoolState: true }],
      SetAnimationPatrametersOff: [{ parameterType: 'Bool', Name: pose, BoolState: false }],
      EndAction: [s.call(path + '/Tip', 'Activate', 'ObjectDroper')]
                 + (if servedFrom != null then [s.call(servedFrom, 'SetActive', arg=false)] else []),
      OnEventClose: [s.call(path + '/Dirt', 'SetActive', arg=true), s.call(path + '/Clearing Pad', 'SetActive', arg=true)],
      OnEventOpen: [s.call(path + '/Dirt', 'SetActive', arg=false), s.call(path + '/Clearing Pad', 'SetActive', arg=false)],
    } + (if servedFrom != null then {
           AdditionPoints: [servedFrom],
           StartAction: [s.call(servedFrom, 'SetActive', arg=true)],
         } else {}),
  ], (if model != null then [
        s.object('Seat', [s.meshRenderer(model)], rotation=[0, modelYaw - yaw, 0]),
      ] else []) + [
    s.object('Dirt', [s.meshRenderer('models/dirt', castShadows=false)], position=[0, 0.02, 0.3], active=false),
    // The clearing pad: the player stands at the dirty station until it is clean.
    s.object('Clearing Pad', [
      { type: 'DirectedProgressActivator', config: 'Configs/Zones/Clearing', AutoReset: true,
        Action: [s.call(path, 'OpenEventPoint', 'EventPoint')] },
      { type: 'ClearingProvider', clearType: 'Clear' },
      { type: 'MaterialProgressBar', directedActivator: path + '/Clearing Pad', sliderSprite: path + '/Clearing Pad/Disc' },
      s.boxCollider([1.8, 2, 1.8], [0, 1, 0], trigger=true),
      {
        type: 'OnTriggerStayActivator',
        StayActivateTimeDelay: 0.05,
        CheckTags: [
          { tags: tag, OnActivate: [s.call(path + '/Clearing Pad', 'Add', 'DirectedProgressActivator', carried=true)] }
          for tag in [playerTag, ['Tags/Cleaning']]
        ],
      },
    ], [
      s.object('Mark', [{ type: 'WorldText', text: '🧽', fontSize: 64, offset: [0, 1.4, 0] }]),
      s.object('Rim', [s.meshRenderer('models/padRim', castShadows=false)], scale=[0.7, 1, 0.7]),
      s.object('Disc', [s.meshRenderer('models/pad', castShadows=false) + { fill: 0, fillColour: p.teal }],
               scale=[0.7, 1, 0.7]),
    ], active=false),
    s.object('Tip', [{
      type: 'ObjectDroper',
      spawnObject: 'Money/Tip',
      spawnPoint: path + '/Tip',
      DropRadius: 0.7,
      Jump: { duration: 0.5, jumpPower: 1.2, ease: 'OutQuad' },
      source: 'Tips',
      area: 'FlopHouse1',
    }], position=[0, 1, 0.4]),
  ], position=position, rotation=[0, yaw, 0]);

// The spot where a cook stands to hand a visitor its meal; hidden until a use starts. A cook at
// work standing on it fills its pad, and the full pad tells the cook it has served.
local servingSpot(path, name, position) =
  s.object(name, [
    { type: 'PointWithActicator' },
    { type: 'ProgressActivator', MaxCapacity: 8, AutoReset: true },
    s.boxCollider([1.0, 2, 1.0], [0, 1, 0], trigger=true),
    {
      type: 'OnTriggerStayActivator',
      StayActivateTimeDelay: 0.05,
      CheckTags: [{ tags: ['Tags/Serving'], OnActivate: [s.call(path, 'Add', 'ProgressActivator', carried=true)] }],
    },
  ], [
    s.object('Mark', [{ type: 'WorldText', text: '🍲', fontSize: 56, offset: [0, 1.6, 0] }]),
  ], position=position, active=false);

// A solid panel: a box that the player bumps into and walkers go round, with no model of its
// own (the furniture it belongs to draws it).
local panel(name, position, size, yaw=0) =
  s.object(name, [s.boxCollider(size, [0, size[1] / 2, 0]), { type: 'NavObstacle' }],
           position=position, rotation=[0, yaw, 0]);

// A shelf on the way to a zone's stations: every admitted hobo takes one `item` from it, and
// nobody is admitted while it is empty. It holds six; the player, or a supplier at work,
// standing in front of it puts carried items of that kind on it. `path` is its path in the scene.
//
// With `courier` (the name of a courier hired for it), the shelf also closes its stop when the
// last item is taken, which sends the courier for more, and opens it again when refilled; the
// courier standing in front of it hands its whole load over at once. `model` is the shelf's
// look, a piece of furniture of `size` (width, depth) whose top is `stackHeight` above the
// floor, with its items `spacing` apart.
local dispenser(path, name, position, yaw, item, area, sign='🧺', mark=p.floorShower, model='models/towelShelf',
                size=[1.5, 0.9], stackHeight=0.55, spacing=0.6, standSize=1.6, courier=null) =
  local stack = path + '/Stack';
  local courierDrop = stack + '/Courier Drop';
  s.object(name, [
    s.meshRenderer(model),
    s.boxCollider([size[0], stackHeight, size[1]], [0, stackHeight / 2, 0]),
    { type: 'NavObstacle' },
  ], [
    s.object('Stack', [
      { type: 'ConnectController' },
      { type: 'OneObjectSpawner', spawnObject: 'Items/' + item, spawnPoint: stack },
      {
        type: 'SpawnAndStack',
        Size: { x: 2, y: 3, z: 1 },
        Offset: [spacing, 0.13, 0.5],
        Area: area,
        Filter: true,
        FilterTags: ['Tags/' + item],
        AddJump: { duration: 0.35, jumpPower: 0.6, ease: 'OutQuad' },
        RemoveTween: { duration: 0.3, jumpPower: 0.9, ease: 'OutQuad' },
      },
      { type: 'ObjectDispenserPreEventPoint', StackManager: stack, target: path + '/Stand' }
      + (if courier != null then { isInactive: true } else {}),
    ] + (if courier != null then [{
           type: 'StackEvents',
           OnEmptied: [s.call(stack, 'SetDisactivated', 'ObjectDispenserPreEventPoint'),
                       s.call(courier, 'GoToNextPoint', 'DeliveryActor')],
           OnRefilled: [s.call(stack, 'SetActivated', 'ObjectDispenserPreEventPoint')],
         }] else []), (if courier != null then [
      // Takes the courier's items one by one and sets each on the stack.
      s.object('Courier Drop', [{
        type: 'ObjectGetter',
        Filter: true,
        Tags: ['Tags/' + item],
        Area: area,
        ObjectAction: [s.call(stack, 'AddToStack', 'SpawnAndStack', carried=true)],
      }]),
    ] else []), position=[0, stackHeight, 0]),
    // Where the hobo stands to take an item, and where items are put on the shelf.
    s.object('Stand', [
      s.boxCollider([standSize, 2, standSize], [0, 1, 0], trigger=true),
      onPlayerStay([], 0.2) + {
        CheckTags: [
          { tags: tag, OnActivate: [s.call(stack, 'AddFromCarry', 'SpawnAndStack', carried=true)] }
          for tag in [playerTag, ['Tags/Supplying']]
        ] + (if courier != null then [{
               tags: ['Tags/Delivering'],
               OnActivate: [s.call(courierDrop, 'AddFromCarry', 'ObjectGetter', carried=true) for _ in std.range(1, 6)],
             }] else []),
      },
    ], [
      s.object('Mark', [s.meshRenderer('models/floorMark', tint=mark, castShadows=false)], scale=[standSize - 0.3, 1, standSize - 0.3]),
    ], position=[0, 0, 1.0]),
    s.object('Sign', [{
      type: 'WorldText',
      text: sign,
      fontSize: 56,
      offset: [0, 1.6, 0],
    }]),
  ], position=position, rotation=[0, yaw, 0]);

// The kitchen's stove, where meals are cooked one after another beside the pot, up to six; the
// player, a courier at work or a supplier standing in front of it picks them up. `path` is its
// path in the scene.
local stove(path, position, yaw, every) =
  s.object('Stove', [
    s.meshRenderer('models/stove'),
    s.boxCollider([1.4, 0.85, 0.6], [0, 0.425, 0]),
    { type: 'NavObstacle' },
  ], [
    s.object('Meals', [
      { type: 'ConnectController' },
      { type: 'OneObjectSpawner', spawnObject: 'Items/Meal', spawnPoint: path + '/Meals' },
      {
        type: 'SpawnAndStack',
        Size: { x: 1, y: 3, z: 2 },
        Offset: [0.5, 0.12, 0.3],
        Area: 'Kitchen',
        AddJump: { duration: 0.35, jumpPower: 0.6, ease: 'OutQuad' },
        RemoveTween: { duration: 0.3, jumpPower: 0.9, ease: 'OutQuad' },
      },
      {
        type: 'RepetebleActivator',
        UpdateType: 'Frame',
        activateDelay: every,
        Interact: { activate: [s.call(path + '/Meals', 'Add', component='SpawnAndStack')] },
      },
    ], position=[0.35, 0.85, 0]),
    s.object('Pick Zone', [
      s.boxCollider([1.3, 2, 1.3], [0, 1, 0], trigger=true),
      {
        type: 'OnTriggerStayActivator',
        StayActivateTimeDelay: 0.15,
        CheckTags: [
          { tags: tag, OnActivate: [s.call(path + '/Meals', 'GiveToCarry', component='SpawnAndStack', carried=true)] }
          for tag in [playerTag, ['Tags/Delivering'], ['Tags/Supplying']]
        ],
      },
    ], [
      s.object('Mark', [s.meshRenderer('models/floorMark', tint=p.sun, castShadows=false)], scale=[1.0, 1, 1.0]),
    ], position=[0, 0, 1.0]),
    s.object('Sign', [{ type: 'WorldText', text: '🍳', fontSize: 56, offset: [0, 1.7, 0] }]),
  ], position=position, rotation=[0, yaw, 0]);

// The reception pad of a zone that the player runs: standing on it while a hobo waits at the
// head of the queue and a station is free admits that hobo. Its label counts free stations.
local reception(zonePath, path, position) =
  s.object('Reception', [
    { type: 'EventActivator', config: 'Configs/Zones/Reception', AutoReset: true, Event: zonePath,
      FreeRoomsCount: path + '/Label' },
    { type: 'MaterialProgressBar', directedActivator: path, sliderSprite: path + '/Disc' },
    s.boxCollider([2.2, 2, 2.2], [0, 1, 0], trigger=true),
    onPlayerStay([s.call(path, 'Add', 'EventActivator', carried=true)], 0.05),
    {
      type: 'OnEnter_ExitActivator',
      DetectionType: 'trigger',
      CheckTags: [{ tags: playerTag, OnActivate: [s.call(path, 'PlayerEnter', 'EventActivator', carried=true)] }],
      ExitTags: [{ tags: playerTag, OnActivate: [s.call(path, 'PlayerExit', 'EventActivator', carried=true)] }],
    },
  ], [
    s.object('Rim', [s.meshRenderer('models/padRim', castShadows=false)]),
    s.object('Disc', [s.meshRenderer('models/pad', castShadows=false) + { fill: 0, fillColour: p.sun }]),
    s.object('Icon', [{ type: 'WorldText', text: '🛎️', fontSize: 72, offset: [0, 0.2, 0.2] }]),
    s.object('Label', [{
      type: 'WorldText',
      text: '',
      fontSize: 44,
      colour: p.white,
      plateColour: p.teal,
      offset: [0, 0.2, -0.7],
    }]),
  ], position=position);

// A zone: `kind` names it and its room (`kind + ' Zone'`, `kind`). `queue` are the queue
// places front first, `stack` where its money stack stands, `receptionAt` its reception pad
// (none: it admits hobos by itself), all in the shelter's coordinates. `stations` are made by
// `station` from paths within the room; `furniture` are the room's other pieces.
local zone(kind, title, colour, tint, roomAt, size, open, sides, queue, stack, stations, furniture, receptionAt=null,
          shelves=[]) =
  local zonePath = kind + ' Zone';
  local stationPaths = [kind + '/' + st.name for st in stations];
  [
    s.object(zonePath, [{
      type: 'Event',
      isOpened: false,
      AutoActivate: receptionAt == null,
      QueuePoints: [zonePath + '/Place ' + i for i in std.range(1, std.length(queue))],
      MoneyStack: kind + '/Money',
    }], [
      s.object('Place ' + (i + 1), [{ type: 'Point' }], position=queue[i], rotation=[0, 180, 0])
      for i in std.range(0, std.length(queue) - 1)
    ]),
    rooms.room(kind, size, roomAt, tint, title, colour, open=open, sides=sides, components=[
      { type: 'RoomController', config: 'Configs/Zones/RoomIncome', Level: 1, variation: 'First', Event: zonePath,
        EventPoints: stationPaths }
      + (if shelves != [] then { PreEventPoints: [kind + '/' + shelf + '/Stack' for shelf in shelves] } else {}),
      { type: 'RoomTipsSetupController', config: 'Configs/Zones/RoomTips', _objectDropers: [p + '/Tip' for p in stationPaths] },
      // Walking into the room gathers the tips left in it.
      s.boxCollider([size[0], 2, size[1]], [0, 1, 0], trigger=true),
      {
        type: 'OnEnter_ExitActivator',
        DetectionType: 'trigger',
        CheckTags: [{ tags: playerTag, OnActivate: [s.call(tips, 'CollectTips', 'TipsCollector')] }],
      },
    ], children=furniture + stations + [
      money.moneyStack('Money', 'FlopHouse1' + kind, sub(stack, roomAt), at=kind + '/Money'),
    ] + (if receptionAt != null then [reception(zonePath, kind + '/Reception', sub(receptionAt, roomAt))] else [])),
  ];

local kitchenAt = [-4.8, 0, -0.1];
local wardrobeAt = [-4.8, 0, 4.65];
local showerAt = [-4.8, 0, 9.5];
local barberAt = [4.8, 0, 0];
local sleepingAt = [4.8, 0, 5.5];

{
  // The order a hobo goes through the zones: a meal, a wash, a haircut, clean clothes, a bed.
  route:: ['Kitchen Zone', 'Shower Zone', 'Barbershop Zone', 'Wardrobe Zone', 'Sleeping Area Zone'],

  // The rooms of the west and the east wall, for the cleaners that serve each side.
  westRooms:: ['Kitchen', 'Wardrobe', 'Shower'],
  eastRooms:: ['Barbershop', 'Sleeping Area', 'Sleeping Area/More Beds'],

  // What a zone's buy pad calls: it opens the room, which opens the zone.
  pad(kind):: [s.call(kind, 'OpenRoom', 'RoomController')],
  // What else the showers' pad calls where they have a towel shelf: it comes full.
  stockTowels:: [s.call('Shower/Towel Shelf/Stack', 'Add', 'SpawnAndStack', arg=6)],

  // What else the kitchen's pad calls where it serves meals: the counter comes stocked.
  stockMeals:: [s.call('Kitchen/Meal Counter/Stack', 'Add', 'SpawnAndStack', arg=6)],

  // West wall, south: a serving counter with a stove, and two tables with soup, each with a
  // stool to sit and eat on. With `cook`, a hired cook hands each meal over in front of the
  // counter. With `meals`, every visitor first takes a meal from a small counter by the door,
  // against the south wall, and nobody is let in while it is empty; the stove by the north
  // wall cooks more, which the player carries over. With `courier` (its name) a hired courier
  // does it too, throwing what it cannot set out into the bin outside the south wall.
  kitchen(cook=false, meals=false, courier=null)::
    local servedFrom(n) = if cook then 'Kitchen/Serving ' + n else null;
    zone('Kitchen', '🍲 Kitchen', p.coral, p.floorKitchen, kitchenAt, [6.4, 4.8], 'east', ['south', 'north'],
         queue=[[-0.9, 0, -0.4], [-0.9, 0, -1.2], [-0.9, 0, -2.0], [-0.9, 0, -2.8]],
         stack=[-0.6, 0, -3.7],
         stations=[
           station('Kitchen/Stool 1', 'Stool 1', [1.75, 0, -1.1], west, 'KitchenStool', 'Eat', 'models/stool',
                   servedFrom=servedFrom(1)),
           station('Kitchen/Stool 2', 'Stool 2', [1.75, 0, 1.1], west, 'KitchenStool', 'Eat', 'models/stool',
                   servedFrom=servedFrom(2)),
         ],
         furniture=[
           rooms.piece('Counter', 'models/kitchen_counter', [-1.0, 0, 0], yaw=east, size=[3.2, 0.9, 0.8]),
           rooms.piece('Table 1', 'models/dining_table', [0.9, 0, -1.1], yaw=east, size=[1.1, 0.75, 1.1]),
           rooms.piece('Table 2', 'models/dining_table', [0.9, 0, 1.1], yaw=east, size=[1.1, 0.75, 1.1]),
         ] + (if cook then [
                servingSpot('Kitchen/Serving 1', 'Serving 1', [-0.15, 0, -1.1]),
                servingSpot('Kitchen/Serving 2', 'Serving 2', [-0.15, 0, 1.1]),
              ] else [])
         + (if meals then [
              dispenser('Kitchen/Meal Counter', 'Meal Counter', [2.65, 0, -1.8], 0, 'Meal', 'Kitchen', sign='🍽️',
                        mark=p.sun, model='models/meal_counter', size=[1.0, 0.6], stackHeight=0.85, spacing=0.48,
                        standSize=1.3, courier=courier),
              stove('Kitchen/Stove', [2.5, 0, 1.8], south, 3),
            ] else [])
         + (if courier != null then [
              // A small bin outside the south wall, and the spot beside it from which the courier throws.
              s.object('Bin', [
                s.meshRenderer('models/trash_bin'),
                s.boxCollider([1.3, 0.9, 0.9], [0, 0.45, 0]),
                { type: 'NavObstacle' },
              ], position=[2.2, 0, -3.3], scale=[0.6, 0.6, 0.6]),
              s.object('Bin Spot', position=[3.0, 0, -3.3]),
            ] else []),
         shelves=if meals then ['Meal Counter'] else []),

  // West wall, middle: a tall shelf of folded clothes against the wall and two racks of
  // hanging ones, each with a spot in front of it to try things on.
  wardrobe()::
    zone('Wardrobe', '👕 Wardrobe', '#7A6FD0', p.floorWardrobe, wardrobeAt, [6.4, 4.7], 'east', ['south', 'north'],
         queue=[[-2.5, 0, 3.2], [-2.5, 0, 4.0], [-2.5, 0, 4.8], [-2.5, 0, 5.6]],
         stack=[-0.9, 0, 3.2],
         stations=[
           station('Wardrobe/Fitting 1', 'Fitting 1', [1.0, 0, -1.2], west, 'FittingSpot', 'Dress'),
           station('Wardrobe/Fitting 2', 'Fitting 2', [1.0, 0, 1.2], west, 'FittingSpot', 'Dress'),
         ],
         furniture=[
           rooms.piece('Shelf', 'models/wardrobe_shelf', [-2.7, 0, 0], yaw=east, size=[1.4, 1.8, 0.5]),
           rooms.piece('Rack 1', 'models/clothes_rack', [0.2, 0, -1.2], yaw=east, size=[1.7, 1.6, 0.5]),
           rooms.piece('Rack 2', 'models/clothes_rack', [0.2, 0, 1.2], yaw=east, size=[1.7, 1.6, 0.5]),
         ]),

  // West wall, north: two tiled shower cubicles against the north wall, open towards the
  // hall. With `towelShelf`, a shelf of towels by the west wall, where each visitor takes one
  // on the way in. The laundry table with fresh towels stands in this room too (it is the
  // shelter's).
  shower(towelShelf=false)::
    local cubicle(n, x) = rooms.piece('Cubicle ' + n, 'models/shower_cubicle', [x, 0, 1.65], yaw=south, children=[
      panel('Back', [0, 0, -0.55], [1.4, 2, 0.2]),
      panel('Side Left', [-0.7, 0, 0.05], [0.1, 1.1, 1.2]),
      panel('Side Right', [0.7, 0, 0.05], [0.1, 1.1, 1.2]),
    ]);
    zone('Shower', '🚿 Showers', p.teal, p.floorShower, showerAt, [6.4, 5], 'east', ['south'],
         queue=[[-2.2, 0, 7.7], [-3.0, 0, 7.7], [-3.8, 0, 7.7], [-4.6, 0, 7.7]],
         stack=[-2.6, 0, 11.2],
         stations=[
           station('Shower/Tray 1', 'Tray 1', [-1.8, 0, 1.5], south, 'ShowerTray', 'Shower'),
           station('Shower/Tray 2', 'Tray 2', [-0.2, 0, 1.5], south, 'ShowerTray', 'Shower'),
         ],
         furniture=[cubicle(1, -1.8), cubicle(2, -0.2)]
                   + (if towelShelf then [dispenser('Shower/Towel Shelf', 'Towel Shelf', [-2.7, 0, -0.6], east, 'Towel', 'Shower')]
                      else []),
         shelves=if towelShelf then ['Towel Shelf'] else []),

  // East wall, south: two barber's chairs facing mirrors on the north wall, and the striped
  // pole at the door. The player admits hobos.
  barbershop()::
    zone('Barbershop', '💈 Barbershop', '#D9534F', p.floorBarber, barberAt, [6.4, 5], 'west', ['south', 'north'],
         queue=[[4.4, 0, -1.3], [5.2, 0, -1.3], [6.0, 0, -1.3], [6.0, 0, -0.5], [5.2, 0, -0.5]],
         stack=[6.9, 0, -1.5], receptionAt=[2.8, 0, -1.4],
         stations=[
           station('Barbershop/Chair 1', 'Chair 1', [-1.2, 0, 0.85], 0, 'BarberChair', 'Sit', 'models/barber_chair', modelYaw=south),
           station('Barbershop/Chair 2', 'Chair 2', [0.8, 0, 0.85], 0, 'BarberChair', 'Sit', 'models/barber_chair', modelYaw=south),
         ],
         furniture=[
           rooms.piece('Mirror 1', 'models/barber_mirror', [-1.2, 0, 1.95], yaw=south, size=[1.1, 1.6, 0.45]),
           rooms.piece('Mirror 2', 'models/barber_mirror', [0.8, 0, 1.95], yaw=south, size=[1.1, 1.6, 0.45]),
           rooms.piece('Pole', 'models/barber_pole', [-2.9, 0, -2.0], size=[0.4, 1.8, 0.4]),
         ]),

  // East wall, north: beds in a row with their heads to the north wall and crates with lamps
  // between them. The first bed comes with the room; two more come with their own pad (a room
  // of their own in the same zone). The player admits hobos.
  sleeping()::
    // A sleeper lies on the back with the head behind it, so it faces away from the pillow.
    local bed(path, n, x) = station(path + '/Bed ' + n, 'Bed ' + n, [x, 0, 1.4], south, 'Bed', 'Sleep', 'models/bed', modelYaw=0);
    zone('Sleeping Area', '🛏️ Sleeping', p.green, p.floorSleep, sleepingAt, [6.4, 6], 'west', ['south', 'north'],
         queue=[[4.9, 0, 3.5], [5.7, 0, 3.5], [6.5, 0, 3.5], [7.3, 0, 3.5]],
         stack=[1.0, 0, 3.0], receptionAt=[3.4, 0, 4.7],
         stations=[bed('Sleeping Area', 1, -1.8)],
         furniture=[
           rooms.piece('Crate 1', 'models/bedside', [-0.95, 0, 2.45], size=[0.5, 0.5, 0.45]),
           rooms.piece('Crate 2', 'models/bedside', [0.75, 0, 2.45], size=[0.5, 0.5, 0.45]),
           // The two beds that their own pad adds: a room of the same zone inside this one.
           s.object('More Beds', [
             { type: 'RoomController', config: 'Configs/Zones/RoomIncome', Level: 1, variation: 'First',
               Event: 'Sleeping Area Zone', EventPoints: ['Sleeping Area/More Beds/Bed 2', 'Sleeping Area/More Beds/Bed 3'] },
             { type: 'RoomTipsSetupController', config: 'Configs/Zones/RoomTips',
               _objectDropers: ['Sleeping Area/More Beds/Bed 2/Tip', 'Sleeping Area/More Beds/Bed 3/Tip'] },
           ], [bed('Sleeping Area/More Beds', 2, -0.1), bed('Sleeping Area/More Beds', 3, 1.6)], active=false),
         ]),

  // The shelter's hobos' side: the zones in route order, the tips collector, and every zone;
  // `cook` and `towelShelf` as for the kitchen and the showers.
  all(cook=false, towelShelf=false, meals=false, courier=null)::
    [
      s.object('Zones', [{ type: 'EventManager', EventsList: $.route }]),
      s.object(tips, [{
        type: 'TipsCollector',
        moneyJumpValues: { duration: 0.5, jumpPower: 1.5, ease: 'OutQuad' },
        speed: 14,
      }]),
    ] + $.kitchen(cook, meals, courier) + $.shower(towelShelf) + $.barbershop() + $.wardrobe() + $.sleeping(),
}
