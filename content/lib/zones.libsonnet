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
local upgrades = import 'lib/upgrades.libsonnet';
local incidents = import 'lib/incidents.libsonnet';
local income = import 'Configs/Zones/RoomIncome.jsonnet';

local playerTag = ['Tags/Player'];
local tips = 'Tips';

// Facing west (-x), east (+x) and south (-z); north is 0.
local west = -90;
local east = 90;
local south = 180;

local onPlayerStay(calls, every) = {
  type: 'OnTriggerStayActivator',
  StayActivateTimeDelay: every,
  CheckTags: [{ tags: playerTag, OnActivate: calls }],
};

// A station of `kind` (its config under Configs/Zones) where the visitor plays `pose` (a bool
// of the bots' animator) while served. `path` is the station's path in the scene.
// With `servedFrom` (the path of a `servingSpot`), a cook serves the visitor from that spot
// while it is shown, from the start of a use to its end.
local station(path, name, position, yaw, kind, pose, model=null, modelYaw=0, servedFrom=null, modelTint=null) =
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
        s.object('Seat', [s.meshRenderer(model, tint=modelTint)], rotation=[0, modelYaw - yaw, 0]),
      ] else []) + [
    s.object('Dirt', [s.meshRenderer('models/dirt', castShadows=false)], position=[0, 0.02, 0.3], active=false),
    // The clearing pad: the player stands at the dirty station until it is clean.
    s.object('Clearing Pad', [
      // Clean again: a puff of suds and a swish, before the pad goes away with the dirt.
      { type: 'DirectedProgressActivator', config: 'Configs/Zones/Clearing', AutoReset: true,
        Action: [
          s.call(path + '/Clearing Pad', 'Play', 'ParticleEmitter'),
          s.call(path + '/Clearing Pad', 'Play', 'AudioSource'),
          s.call(path, 'OpenEventPoint', 'EventPoint'),
        ] },
      { type: 'ParticleEmitter', colour: p.floorShower, endColour: '#FFFFFF00', count: 14, speed: 2.5, gravity: -3, lifetime: 0.6 },
      { type: 'AudioSource', clip: 'whoosh', volume: 0.5 },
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

// A look of a room: what one room template of a zone is made of. `name` is the room object's
// name, `title` its sign, `floor` its floor colour and `tint` the colour of its furniture
// (none: the models' own). `stations` is how many visitors it serves at once, `decor` are
// pieces it adds (from `rooms.piece`, in the room's coordinates). `level` and `variation` set
// its income (Configs/Zones/RoomIncome); `glyph` is the picture on its upgrade card.
local look(name, title, floor, level=1, variation='First', stations=2, tint=null, decor=[], glyph='') = {
  name: name,
  title: title,
  floor: floor,
  level: level,
  variation: variation,
  stations: stations,
  tint: tint,
  decor: decor,
  glyph: glyph,
};

local plant(n, position) = rooms.piece('Plant ' + n, 'models/plant', position, size=[0.7, 1.2, 0.7]);
local bin(n, position, tint=null) = rooms.piece('Bin ' + n, 'models/trash_bin', position, size=[0.5, 0.8, 0.5], tint=tint);
local bench(n, position, yaw=0, tint=null) =
  rooms.piece('Bench ' + n, 'models/bench', position, yaw=yaw, size=[2, 0.6, 0.6], tint=tint);
local rug(n, position, size, colour) =
  s.object('Rug ' + n, [s.meshRenderer('models/floorMark', tint=colour, castShadows=false)],
           position=[position[0], 0.01, position[2]], scale=[size[0], 1, size[1]]);

// Every look of every room: the one a room is bought with (`base`), and the three variants of
// each upgrade level (`2a`, `2b`, `2p` and `3a`, `3b`, `3p`: two ordinary ones and a premium
// one). Each variant has another floor, other colours and something more: another station,
// furniture, or the better income of its variant. A new look appears while hobos walk about,
// so solid pieces stand only in back corners, clear of the queue, the money stack and the way
// to the stations; rugs are flat and can lie anywhere.
local looks = {
  Kitchen: {
    base: look('Kitchen', '🍲 Kitchen', p.floorKitchen),
    '2a': look('Diner', '🍳 Diner', '#F6D27A', 2, 'First', stations=3, glyph='🍳'),
    '2b': look('Canteen', '🥣 Canteen', '#9FD8C0', 2, 'Second', tint='#7FB7D9', glyph='🥣',
               decor=[plant(1, [-2.7, 0, 1.9]), plant(2, [-2.7, 0, -1.9])]),
    '2p': look('Bistro', '🍝 Bistro', '#E89AA0', 2, 'Premium', stations=3, tint='#F4E3C1', glyph='🍝',
               decor=[plant(1, [-2.7, 0, 1.9]), plant(2, [-2.7, 0, -1.9]), rug(1, [0.9, 0, 0], [2.2, 4.2], '#B23A48')]),
    '3a': look('Food Hall', '🍔 Food Hall', '#F3C969', 3, 'First', stations=3, tint='#D98E5F', glyph='🍔',
               decor=[bin(1, [-2.7, 0, 1.9])]),
    '3b': look('Soup Bar', '🍜 Soup Bar', '#8FCFE0', 3, 'Second', stations=3, tint='#5FA8D3', glyph='🍜',
               decor=[plant(1, [-2.7, 0, 1.9]), plant(2, [-2.7, 0, -1.9])]),
    '3p': look('Restaurant', '🍽️ Restaurant', '#C9A0DC', 3, 'Premium', stations=3, tint='#FFD166', glyph='🍽️',
               decor=[plant(1, [-2.7, 0, 1.9]), plant(2, [-2.7, 0, -1.9]), rug(1, [0.9, 0, 0], [2.2, 4.2], '#6A4C93')]),
  },
  Shower: {
    base: look('Shower', '🚿 Showers', p.floorShower),
    '2a': look('Wash Room', '🧼 Wash Room', '#B5E2C8', 2, 'First', stations=3, glyph='🧼'),
    '2b': look('Tiled Showers', '🛁 Tiled Showers', '#A7C4F2', 2, 'Second', tint='#E6F2FF', glyph='🛁',
               decor=[rug(1, [-1.0, 0, 0.4], [3.4, 1.0], '#3B6FB6')]),
    '2p': look('Spa', '🧖 Spa', '#F5C6DA', 2, 'Premium', stations=3, tint='#FFE8F0', glyph='🧖',
               decor=[rug(1, [-0.7, 0, 0.4], [4.4, 1.0], '#E76F9A')]),
    '3a': look('Bath House', '🫧 Bath House', '#9EE0D6', 3, 'First', stations=3, tint='#CFE8F2', glyph='🫧',
               decor=[rug(1, [-0.7, 0, 0.4], [4.4, 1.0], '#3FA7A0')]),
    '3b': look('Steam Room', '♨️ Steam Room', '#F2D0A4', 3, 'Second', stations=3, tint='#F6E7C8', glyph='♨️',
               decor=[rug(1, [-0.7, 0, 0.4], [4.4, 1.0], '#D98E5F')]),
    '3p': look('Wellness', '🌿 Wellness', '#B9E3A0', 3, 'Premium', stations=3, tint='#FFFFFF', glyph='🌿',
               decor=[rug(1, [-0.7, 0, 0.4], [4.4, 1.0], '#6CC070')]),
  },
  Barbershop: {
    base: look('Barbershop', '💈 Barbershop', p.floorBarber),
    '2a': look('Hair Salon', '✂️ Hair Salon', '#F4D35E', 2, 'First', stations=3, glyph='✂️'),
    '2b': look('Barber Club', '🪒 Barber Club', '#A3C4BC', 2, 'Second', tint='#5B8E7D', glyph='🪒',
               decor=[rug(1, [-0.2, 0, 0.9], [3.6, 1.2], '#3B2A20')]),
    '2p': look('Beauty Studio', '💇 Beauty Studio', '#E2B6E8', 2, 'Premium', stations=3, tint='#FFD166', glyph='💇',
               decor=[rug(1, [0, 0, 0.9], [5.4, 1.2], '#E76F9A')]),
    '3a': look('Style Shop', '💆 Style Shop', '#F6B98A', 3, 'First', stations=3, tint='#D98E5F', glyph='💆',
               decor=[rug(1, [0, 0, 0.9], [5.4, 1.2], '#8C5A3C')]),
    '3b': look('Gentlemen', '🎩 Gentlemen', '#9DB4C0', 3, 'Second', stations=3, tint='#3B2A20', glyph='🎩',
               decor=[rug(1, [0, 0, 0.9], [5.4, 1.2], '#3B6FB6')]),
    '3p': look('Top Stylist', '👑 Top Stylist', '#F7E08A', 3, 'Premium', stations=3, tint='#FFFFFF', glyph='👑',
               decor=[rug(1, [0, 0, 0.9], [5.4, 1.2], '#6A4C93')]),
  },
  Wardrobe: {
    base: look('Wardrobe', '👕 Wardrobe', p.floorWardrobe),
    '2a': look('Clothes Store', '👖 Clothes Store', '#F2C57C', 2, 'First', glyph='👖',
               decor=[bench(1, [-1.3, 0, 1.9], tint='#B9825A')]),
    '2b': look('Boutique', '👗 Boutique', '#F4A6B7', 2, 'Second', tint='#E76F9A', glyph='👗',
               decor=[plant(1, [-2.7, 0, 1.9]), plant(2, [-2.7, 0, -1.9])]),
    '2p': look('Fashion House', '🧥 Fashion House', '#A0D2DB', 2, 'Premium', tint='#FFD166', glyph='🧥',
               decor=[plant(1, [-2.7, 0, 1.9]), rug(1, [1.0, 0, 0], [1.6, 3.8], '#3FA7A0')]),
    '3a': look('Outfitters', '🧢 Outfitters', '#D4E09B', 3, 'First', tint='#8C5A3C', glyph='🧢',
               decor=[bench(1, [-1.3, 0, 1.9])]),
    '3b': look('Tailor', '🧵 Tailor', '#C3B1E1', 3, 'Second', tint='#7A6FD0', glyph='🧵',
               decor=[plant(1, [-2.7, 0, 1.9]), bench(1, [-1.3, 0, -1.9])]),
    '3p': look('Designer', '💎 Designer', '#FFE5A0', 3, 'Premium', tint='#FFFFFF', glyph='💎',
               decor=[plant(1, [-2.7, 0, 1.9]), plant(2, [-2.7, 0, -1.9]), rug(1, [1.0, 0, 0], [1.6, 3.8], '#6A4C93')]),
  },
  'Sleeping Area': {
    base: look('Sleeping Area', '🛏️ Sleeping', p.floorSleep, stations=1),
    '2a': look('Dormitory', '🛌 Dormitory', '#C9E4A7', 2, 'First', stations=1, tint='#CFE8F2', glyph='🛌',
               decor=[plant(1, [2.75, 0, 2.4])]),
    '2b': look('Bunk Room', '😴 Bunk Room', '#A7C7E7', 2, 'Second', stations=1, tint='#F6E7C8', glyph='😴',
               decor=[rug(1, [-1.8, 0, 0.2], [1.4, 1.2], '#3B6FB6')]),
    '2p': look('Guest Rooms', '🌙 Guest Rooms', '#D7B9E8', 2, 'Premium', stations=1, tint='#FFD166', glyph='🌙',
               decor=[plant(1, [2.75, 0, 2.4]), rug(1, [-1.8, 0, 0.2], [1.4, 1.2], '#6A4C93')]),
    '3a': look('Hostel', '🏨 Hostel', '#F2D7A0', 3, 'First', stations=1, tint='#E9CF9E', glyph='🏨',
               decor=[plant(1, [2.75, 0, 2.4])]),
    '3b': look('Cosy Dorm', '🧸 Cosy Dorm', '#F6B8B8', 3, 'Second', stations=1, tint='#FFFFFF', glyph='🧸',
               decor=[rug(1, [-1.8, 0, 0.2], [1.4, 1.2], '#D9534F')]),
    '3p': look('Suites', '⭐ Suites', '#B8E0D2', 3, 'Premium', stations=1, tint='#FFD166', glyph='⭐',
               decor=[plant(1, [2.75, 0, 2.4]), rug(1, [-1.8, 0, 0.2], [1.4, 1.2], '#3FA7A0')]),
  },
};

// The fittings of a zone that stay while its room is replaced by an upgrade: its money stack,
// its reception pad (when the player admits its hobos), and the trigger over the room that
// gathers the room's tips as the player walks in. They are hidden until the room first opens.
// All positions are in the shelter's coordinates.
local fittingsOf(kind, zonePath, roomAt, size, stack, receptionAt, extras=[]) =
  local at = zonePath + '/Fittings';
  s.object('Fittings', [], [
    money.moneyStack('Money', 'FlopHouse1' + kind, stack, at=at + '/Money'),
    // Walking into the room gathers the tips left in it.
    s.object('Tips Trigger', [
      s.boxCollider([size[0], 2, size[1]], [0, 1, 0], trigger=true),
      {
        type: 'OnEnter_ExitActivator',
        DetectionType: 'trigger',
        CheckTags: [{ tags: playerTag, OnActivate: [s.call(tips, 'CollectTips', 'TipsCollector')] }],
      },
    ], position=roomAt),
  ] + (if receptionAt != null then [reception(zonePath, at + '/Reception', receptionAt)] else []) + extras,
  active=false);

// A zone and its room. `kind` names the zone (`kind + ' Zone'`); `root` is the room's path in
// its scene or template, `look` what it looks like and `colour` the plate of its sign. `queue` are the queue places front
// first, `stack` where its money stack stands, `receptionAt` its reception pad (none: it admits
// hobos by itself), all in the shelter's coordinates; the room stands at `roomAt`. `stations`
// are made by `station` from paths within the room; `furniture` are the room's other pieces,
// `shelves` the dispensers among them. The zone's fittings stand apart from the room (see
// `fittingsOf`), so that an upgrade that replaces the room keeps them; `fittings` are more
// pieces among them (in the shelter's coordinates), and `stops` the paths of the stops among
// those that the room's visitors pass on their way in.
local zone(kind, root, look, colour, roomAt, size, open, sides, queue, stack, stations, furniture, receptionAt=null,
           shelves=[], fittings=[], stops=[]) =
  local zonePath = kind + ' Zone';
  local stationPaths = [root + '/' + st.name for st in stations];
  [
    s.object(zonePath, [{
      type: 'Event',
      isOpened: false,
      AutoActivate: receptionAt == null,
      QueuePoints: [zonePath + '/Place ' + i for i in std.range(1, std.length(queue))],
      MoneyStack: zonePath + '/Fittings/Money',
    }], [
      s.object('Place ' + (i + 1), [{ type: 'Point' }], position=queue[i], rotation=[0, 180, 0])
      for i in std.range(0, std.length(queue) - 1)
    ] + [fittingsOf(kind, zonePath, roomAt, size, stack, receptionAt, fittings)]),
    rooms.room(look.name, size, roomAt, look.floor, look.title, colour, open=open, sides=sides, components=[
      { type: 'RoomController', config: 'Configs/Zones/RoomIncome', Level: look.level, variation: look.variation,
        Event: zonePath, EventPoints: stationPaths, CameraPoint: root + '/Camera Point',
        OnOpen: [s.call(zonePath + '/Fittings', 'SetActive', arg=true)] }
      + (if shelves != [] || stops != [] then
           { PreEventPoints: [root + '/' + shelf + '/Stack' for shelf in shelves] + stops } else {}),
      { type: 'RoomTipsSetupController', config: 'Configs/Zones/RoomTips', _objectDropers: [p + '/Tip' for p in stationPaths] },
    ], children=furniture + look.decor + stations + [
      // What the camera looks at when the room is shown for an upgrade: south of its middle,
      // so that the room stands above the chooser's cards, which cover the lower half.
      s.object('Camera Point', position=[0, 0, -2.2]),
    ]),
  ];

local kitchenAt = [-4.8, 0, -0.1];
local kitchenFittings = 'Kitchen Zone/Fittings';
local mealCounter = kitchenFittings + '/Meal Counter';
local wardrobeAt = [-4.8, 0, 4.65];
local showerAt = [-4.8, 0, 9.5];
local barberAt = [4.8, 0, 0];
local sleepingAt = [4.8, 0, 5.5];

local roomsAt = {
  Kitchen: kitchenAt,
  Shower: showerAt,
  Barbershop: barberAt,
  Wardrobe: wardrobeAt,
  'Sleeping Area': sleepingAt,
};
local upgradableKinds = ['Kitchen', 'Shower', 'Barbershop', 'Wardrobe', 'Sleeping Area'];
local anchorName(kind) = kind + ' Upgrades';
local variantPath(folder, kind, id) = folder + kind + ' ' + id;

// Where a row of `n` stations stands along one axis: two apart by `two`, three by `three`.
local row(n, two, three) = if n >= 3 then [-three, 0, three] else if n == 2 then [-two, two] else [0];

{
  looks:: looks,

  // The order a hobo goes through the zones: a meal, a wash, a haircut, clean clothes, a bed.
  route:: ['Kitchen Zone', 'Shower Zone', 'Barbershop Zone', 'Wardrobe Zone', 'Sleeping Area Zone'],

  // The rooms of the west and the east wall of the first shelter, where each room stands under
  // its upgrade anchor, for the cleaners that serve each side.
  westRooms:: ['Kitchen Upgrades/Kitchen', 'Wardrobe Upgrades/Wardrobe', 'Shower Upgrades/Shower'],
  eastRooms:: ['Barbershop Upgrades/Barbershop', 'Sleeping Area Upgrades/Sleeping Area', 'More Beds'],

  // What a zone's buy pad calls: it opens the room (at `root`), which opens the zone and shows
  // the zone's fittings.
  pad(kind, root=kind):: [s.call(root, 'OpenRoom', 'RoomController')],
  // What else the showers' pad calls where they have a towel shelf: it comes full.
  stockTowels(root='Shower'):: [s.call(root + '/Towel Shelf/Stack', 'Add', 'SpawnAndStack', arg=6)],

  // What else the kitchen's pad calls where it serves meals: the counter comes stocked.
  stockMeals:: [s.call(mealCounter + '/Stack', 'Add', 'SpawnAndStack', arg=6)],

  // West wall, south: a serving counter, and tables with soup, each with a stool to sit and
  // eat on. With `cook`, a hired cook hands each meal over in front of the counter; with
  // `fire`, the kitchen can catch fire (at its stove). With `meals`, every visitor first takes
  // a meal from a small counter by the door, against the south wall, and nobody is let in while
  // it is empty; the stove by the north wall cooks more, which the player carries over. With
  // `courier` (its name) a hired courier does it too, throwing what it cannot set out into the
  // bin outside the south wall. The meal counter, the stove and the bin are the zone's
  // fittings: they stay while an upgrade replaces the room, and the counter's stop goes over
  // to the new room.
  kitchen(cook=false, look=looks.Kitchen.base, root=null, fire=false, meals=false, courier=null)::
    local at = if root == null then look.name else root;
    local zs = row(look.stations, 1.1, 1.5);
    local servedFrom(n) = if cook then at + '/Serving ' + n else null;
    zone('Kitchen', at, look, p.coral, kitchenAt, [6.4, 4.8], 'east', ['south', 'north'],
         queue=[[-0.9, 0, -0.4], [-0.9, 0, -1.2], [-0.9, 0, -2.0], [-0.9, 0, -2.8]],
         stack=[-0.6, 0, -3.7],
         stations=[
           station(at + '/Stool ' + (i + 1), 'Stool ' + (i + 1), [1.75, 0, zs[i]], west, 'KitchenStool', 'Eat',
                   'models/stool', servedFrom=servedFrom(i + 1), modelTint=look.tint)
           for i in std.range(0, std.length(zs) - 1)
         ],
         furniture=[
           rooms.piece('Counter', 'models/kitchen_counter', [-1.0, 0, 0], yaw=east, size=[3.2, 0.9, 0.8]),
         ] + [
           rooms.piece('Table ' + (i + 1), 'models/dining_table', [0.9, 0, zs[i]], yaw=east, size=[1.1, 0.75, 1.1],
                       tint=look.tint)
           for i in std.range(0, std.length(zs) - 1)
         ] + (if cook then [
                servingSpot(at + '/Serving ' + (i + 1), 'Serving ' + (i + 1), [-0.15, 0, zs[i]])
                for i in std.range(0, std.length(zs) - 1)
              ] else [])
         // The fire breaks out on the stove; its pad lies in front, between the stove and the
         // meal counter.
         + (if fire then [incidents.fireFittings(at + '/Fire', position=[2.5, 0.85, 1.8], padAt=[-0.1, -0.85, -1.8])]
            else []),
         fittings=(if meals then [
                     dispenser(mealCounter, 'Meal Counter', [-2.15, 0, -1.9], 0, 'Meal', 'Kitchen', sign='🍽️',
                               mark=p.sun, model='models/meal_counter', size=[1.0, 0.6], stackHeight=0.85, spacing=0.48,
                               standSize=1.3, courier=courier),
                     stove(kitchenFittings + '/Stove', [-2.3, 0, 1.7], south, 3),
                   ] else [])
                  + (if courier != null then [
                       // A small bin outside the south wall, and the spot beside it from which the courier throws.
                       s.object('Bin', [
                         s.meshRenderer('models/trash_bin'),
                         s.boxCollider([1.3, 0.9, 0.9], [0, 0.45, 0]),
                         { type: 'NavObstacle' },
                       ], position=[-2.6, 0, -3.4], scale=[0.6, 0.6, 0.6]),
                       s.object('Bin Spot', position=[-1.8, 0, -3.4]),
                     ] else []),
         stops=if meals then [mealCounter + '/Stack'] else []),

  // West wall, middle: a tall shelf of folded clothes against the wall and two racks of
  // hanging ones, each with a spot in front of it to try things on.
  wardrobe(look=looks.Wardrobe.base, root=null)::
    local at = if root == null then look.name else root;
    zone('Wardrobe', at, look, '#7A6FD0', wardrobeAt, [6.4, 4.7], 'east', ['south', 'north'],
         queue=[[-2.5, 0, 3.2], [-2.5, 0, 4.0], [-2.5, 0, 4.8], [-2.5, 0, 5.6]],
         stack=[-0.9, 0, 3.2],
         stations=[
           station(at + '/Fitting 1', 'Fitting 1', [1.0, 0, -1.2], west, 'FittingSpot', 'Dress'),
           station(at + '/Fitting 2', 'Fitting 2', [1.0, 0, 1.2], west, 'FittingSpot', 'Dress'),
         ],
         furniture=[
           rooms.piece('Shelf', 'models/wardrobe_shelf', [-2.7, 0, 0], yaw=east, size=[1.4, 1.8, 0.5], tint=look.tint),
           rooms.piece('Rack 1', 'models/clothes_rack', [0.2, 0, -1.2], yaw=east, size=[1.7, 1.6, 0.5], tint=look.tint),
           rooms.piece('Rack 2', 'models/clothes_rack', [0.2, 0, 1.2], yaw=east, size=[1.7, 1.6, 0.5], tint=look.tint),
         ]),

  // West wall, north: tiled shower cubicles against the north wall, open towards the hall.
  // With `towelShelf`, a shelf of towels by the west wall, where each visitor takes one on the
  // way in. The laundry table with fresh towels stands in this room too (it is the shelter's).
  // The queue runs along the south wall from the back of the room to its door.
  shower(towelShelf=false, look=looks.Shower.base, root=null)::
    local at = if root == null then look.name else root;
    local xs = if look.stations >= 3 then [-2.2, -0.7, 0.8] else [-1.8, -0.2];
    local cubicle(n, x) = rooms.piece('Cubicle ' + n, 'models/shower_cubicle', [x, 0, 1.65], yaw=south, tint=look.tint,
                                      children=[
                                        panel('Back', [0, 0, -0.55], [1.4, 2, 0.2]),
                                        panel('Side Left', [-0.7, 0, 0.05], [0.1, 1.1, 1.2]),
                                        panel('Side Right', [0.7, 0, 0.05], [0.1, 1.1, 1.2]),
                                      ]);
    zone('Shower', at, look, p.teal, showerAt, [6.4, 5], 'east', ['south'],
         queue=[[-4.6, 0, 7.7], [-3.8, 0, 7.7], [-3.0, 0, 7.7], [-2.2, 0, 7.7]],
         stack=[-2.6, 0, 11.2],
         stations=[
           station(at + '/Tray ' + (i + 1), 'Tray ' + (i + 1), [xs[i], 0, 1.5], south, 'ShowerTray', 'Shower')
           for i in std.range(0, std.length(xs) - 1)
         ],
         furniture=[cubicle(i + 1, xs[i]) for i in std.range(0, std.length(xs) - 1)]
                   + (if towelShelf then [dispenser(at + '/Towel Shelf', 'Towel Shelf', [-2.7, 0, -0.6], east, 'Towel', 'Shower')]
                      else []),
         shelves=if towelShelf then ['Towel Shelf'] else []),

  // East wall, south: barber's chairs facing mirrors on the north wall, and the striped pole
  // at the door. The player admits hobos. The queue runs along the south wall from the back of
  // the room to its door, so that a newcomer walks to the back of it without passing anyone
  // already waiting; the money stack stands in the hall outside that wall.
  barbershop(look=looks.Barbershop.base, root=null)::
    local at = if root == null then look.name else root;
    local xs = if look.stations >= 3 then [-1.9, 0, 1.9] else [-1.2, 0.8];
    zone('Barbershop', at, look, '#D9534F', barberAt, [6.4, 5], 'west', ['south', 'north'],
         queue=[[7.2, 0, -1.3], [6.4, 0, -1.3], [5.6, 0, -1.3], [4.8, 0, -1.3], [4.0, 0, -1.3]],
         stack=[6.2, 0, -3.6], receptionAt=[2.8, 0, -1.4],
         stations=[
           station(at + '/Chair ' + (i + 1), 'Chair ' + (i + 1), [xs[i], 0, 0.85], 0, 'BarberChair', 'Sit',
                   'models/barber_chair', modelYaw=south, modelTint=look.tint)
           for i in std.range(0, std.length(xs) - 1)
         ],
         furniture=[
           rooms.piece('Mirror ' + (i + 1), 'models/barber_mirror', [xs[i], 0, 1.95], yaw=south, size=[1.1, 1.6, 0.45])
           for i in std.range(0, std.length(xs) - 1)
         ] + [
           rooms.piece('Pole', 'models/barber_pole', [-2.9, 0, -2.0], size=[0.4, 1.8, 0.4]),
         ]),

  // East wall, north: beds in a row with their heads to the north wall and crates with lamps
  // between them. The first bed comes with the room; two more come with their own pad (a room
  // of their own in the same zone, at `moreBeds`). With `bedsApart` the two beds stand beside
  // the room instead of inside it (the function then gives them as a third piece), so that an
  // upgrade that replaces the room keeps them. `moreBedsChildren` go under that second room, as
  // the fittings a sleeping room's incident needs. The player admits hobos. As in the
  // barbershop, the queue runs along the south wall from the back of the room to its door.
  sleeping(look=looks['Sleeping Area'].base, root=null, bedsApart=false, moreBedsChildren=[])::
    local at = if root == null then look.name else root;
    local moreBeds = if bedsApart then 'More Beds' else at + '/More Beds';
    // A sleeper lies on the back with the head behind it, so it faces away from the pillow.
    local bed(path, n, x, tint=null) =
      station(path + '/Bed ' + n, 'Bed ' + n, [x, 0, 1.4], south, 'Bed', 'Sleep', 'models/bed', modelYaw=0, modelTint=tint);
    // The two beds that their own pad adds: a room of the same zone.
    local beds = s.object('More Beds', [
      { type: 'RoomController', config: 'Configs/Zones/RoomIncome', Level: 1, variation: 'First',
        Event: 'Sleeping Area Zone', EventPoints: [moreBeds + '/Bed 2', moreBeds + '/Bed 3'] },
      { type: 'RoomTipsSetupController', config: 'Configs/Zones/RoomTips',
        _objectDropers: [moreBeds + '/Bed 2/Tip', moreBeds + '/Bed 3/Tip'] },
    ], [bed(moreBeds, 2, -0.1), bed(moreBeds, 3, 1.6)] + moreBedsChildren, position=if bedsApart then sleepingAt else null, active=false);
    local pieces = zone('Sleeping Area', at, look, p.green, sleepingAt, [6.4, 6], 'west', ['south', 'north'],
                        queue=[[7.3, 0, 3.5], [6.5, 0, 3.5], [5.7, 0, 3.5], [4.9, 0, 3.5]],
                        stack=[1.0, 0, 3.0], receptionAt=[3.4, 0, 4.7],
                        stations=[bed(at, 1, -1.8, look.tint)],
                        furniture=[
                          rooms.piece('Crate 1', 'models/bedside', [-0.95, 0, 2.45], size=[0.5, 0.5, 0.45], tint=look.tint),
                          rooms.piece('Crate 2', 'models/bedside', [0.75, 0, 2.45], size=[0.5, 0.5, 0.45], tint=look.tint),
                        ] + (if bedsApart then [] else [beds]));
    pieces + (if bedsApart then [beds] else []),

  // The shelter's hobos' side: the zones in route order, the tips collector, and every zone;
  // `cook` and `towelShelf` as for the kitchen and the showers.
  all(cook=false, towelShelf=false)::
    $.collector() + $.kitchen(cook) + $.shower(towelShelf) + $.barbershop() + $.wardrobe() + $.sleeping(),

  // The first shelter's zones, with each room under its upgrade anchor ("Kitchen Upgrades",
  // ...), which holds the levels its upgrade pads offer; `cook` and `towelShelf` as for
  // `all`. The rooms' paths are `rooms`; list `savers` in the shelter's save controller.
  upgradable(cook=false, towelShelf=false, fire=false, meals=false, courier=null)::
    $.collector() + std.flattenArrays([
      local pieces = $.pieces(kind, cook, towelShelf, looks[kind].base, anchorName(kind) + '/' + kind, fire, meals,
                              courier);
      [
        pieces[0],
        upgrades.anchor(anchorName(kind), pieces[1] + { position: [0, 0, 0] }, [
          upgrades.level(variantPath('Configs/Rooms/', kind, level + 'a'),
                         variantPath('Configs/Rooms/', kind, level + 'b'),
                         variantPath('Configs/Rooms/', kind, level + 'p'))
          for level in ['2', '3']
        ], key=std.strReplace(kind, ' ', '') + 'Room', position=roomsAt[kind], zone=kind + ' Zone',
           cameraPoint=[0, 0, 0]),
      ] + pieces[2:]
      for kind in upgradableKinds
    ]),
  rooms:: { [kind]: anchorName(kind) + '/' + kind for kind in upgradableKinds },
  savers:: [anchorName(kind) for kind in upgradableKinds],
  anchors:: { [kind]: anchorName(kind) for kind in upgradableKinds },

  // The pieces of one zone of the first shelter by its kind, in the `look` given.
  pieces(kind, cook, towelShelf, look, root, fire=false, meals=false, courier=null)::
    if kind == 'Kitchen' then $.kitchen(cook, look, root, fire, meals, courier)
    else if kind == 'Shower' then $.shower(towelShelf, look, root)
    else if kind == 'Barbershop' then $.barbershop(look, root)
    else if kind == 'Wardrobe' then $.wardrobe(look, root)
    else $.sleeping(look, root, bedsApart=true),

  // The room template of an upgrade variant of the first shelter (`id`: '2a', '2b', '2p', '3a',
  // ...): the room as its zone would build it in that look, standing at its anchor. It names
  // no scene object: the upgrade hands it its zone.
  variantTemplate(kind, id)::
    local room = $.pieces(kind, true, true, looks[kind][id], looks[kind][id].name, fire=true)[1];
    {
      object: room + {
        position: [0, 0, 0],
        active: true,
        components: [if c.type == 'RoomController' then c + { Event:: null, OnOpen:: null } else c
                     for c in room.components],
      },
    },

  // The variant asset of that template: what its card shows. The money figure is the income a
  // visitor's use brings in this variant (in banknotes); premium variants grant the most stars.
  variantData(kind, id)::
    local l = looks[kind][id];
    local list = { First: 'V1', Second: 'V2', Premium: 'VPremium' }[l.variation];
    local uses = income['IncomeByUse' + list];
    local stars = { First: 2, Second: 3, Premium: 5 }[l.variation] + (l.level - 2);
    upgrades.variant(l.level, variantPath('Templates/Rooms/', kind, id), stars=stars,
                     money=uses[std.min(l.level - 2, std.length(uses) - 1)], image=l.glyph),

  // The zones in route order and the tips collector.
  collector():: [
    s.object('Zones', [{ type: 'EventManager', EventsList: $.route }]),
    s.object(tips, [{
      type: 'TipsCollector',
      moneyJumpValues: { duration: 0.5, jumpPower: 1.5, ease: 'OutQuad' },
      speed: 14,
    }]),
  ],
}
