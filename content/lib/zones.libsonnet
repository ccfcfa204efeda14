// The need-service rooms of the first shelter, as the player sees them: a kitchen, a shower, a
// barbershop, a wardrobe and a sleeping area, each with its own floor colour, sign and
// furniture. Three rooms line the west wall and two the east one, all open onto the aisle
// that runs from the hall in the south to the exit in the north.
//
// Each room has its stations: the places where a visitor is served (a stool at a table, a
// shower tray, a barber's chair, a spot at a clothes rack, a bed). A station is an object at
// the place where the visitor stands, turned the way the visitor faces while served.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local rooms = import 'lib/rooms.libsonnet';

// A station: its seat or mark (if any) and where the visitor stands, facing `yaw`.
local station(name, position, yaw, model=null, modelYaw=0, children=[]) =
  s.object(name, [], (if model != null then [
    s.object('Seat', [s.meshRenderer(model)], rotation=[0, modelYaw - yaw, 0]),
  ] else []) + children, position=position, rotation=[0, yaw, 0]);

// A solid panel: a box that the player bumps into and walkers go round, with no model of its
// own (the furniture it belongs to draws it).
local panel(name, position, size, yaw=0) =
  s.object(name, [s.boxCollider(size, [0, size[1] / 2, 0]), { type: 'NavObstacle' }],
           position=position, rotation=[0, yaw, 0]);

// Facing west (-x), east (+x), north (+z) and south (-z).
local west = -90;
local east = 90;

local south = 180;

{
  // West wall, south: a serving counter with a stove, and two tables with soup, each with a
  // stool to sit and eat on. Behind the counter is room for a cook.
  kitchen(name='Kitchen', position=[-4.8, 0, -0.1])::
    rooms.room(name, [6.4, 4.8], position, p.floorKitchen, '🍲 Kitchen', p.coral, open='east', children=[
      rooms.piece('Counter', 'models/kitchen_counter', [-1.0, 0, 0], yaw=east, size=[3.2, 0.9, 0.8]),
      rooms.piece('Table 1', 'models/dining_table', [0.9, 0, -1.1], yaw=east, size=[1.1, 0.75, 1.1]),
      rooms.piece('Table 2', 'models/dining_table', [0.9, 0, 1.1], yaw=east, size=[1.1, 0.75, 1.1]),
      station('Stool 1', [1.75, 0, -1.1], west, 'models/stool'),
      station('Stool 2', [1.75, 0, 1.1], west, 'models/stool'),
    ]),

  // West wall, middle: a tall shelf of folded clothes against the wall and two racks of
  // hanging ones, each with a spot in front of it to try things on.
  wardrobe(name='Wardrobe', position=[-4.8, 0, 4.65])::
    rooms.room(name, [6.4, 4.7], position, p.floorWardrobe, '👕 Wardrobe', '#7A6FD0', open='east', children=[
      rooms.piece('Shelf', 'models/wardrobe_shelf', [-2.7, 0, 0], yaw=east, size=[1.4, 1.8, 0.5]),
      rooms.piece('Rack 1', 'models/clothes_rack', [0.2, 0, -1.2], yaw=east, size=[1.7, 1.6, 0.5]),
      rooms.piece('Rack 2', 'models/clothes_rack', [0.2, 0, 1.2], yaw=east, size=[1.7, 1.6, 0.5]),
      station('Fitting 1', [1.0, 0, -1.2], west),
      station('Fitting 2', [1.0, 0, 1.2], west),
    ]),

  // West wall, north: two tiled shower cubicles against the north wall, open towards the
  // hall. The laundry table with fresh towels stands in this room too (it is the shelter's,
  // not the room's).
  shower(name='Shower', position=[-4.8, 0, 9.5])::
    local cubicle(n, x) = rooms.piece('Cubicle ' + n, 'models/shower_cubicle', [x, 0, 1.65], yaw=south, children=[
      panel('Back', [0, 0, -0.55], [1.4, 2, 0.2]),
      panel('Side Left', [-0.7, 0, 0.05], [0.1, 1.1, 1.2]),
      panel('Side Right', [0.7, 0, 0.05], [0.1, 1.1, 1.2]),
    ]);
    rooms.room(name, [6.4, 5], position, p.floorShower, '🚿 Showers', p.teal, open='east', sides=['south'], children=[
      cubicle(1, -1.8),
      cubicle(2, -0.2),
      station('Tray 1', [-1.8, 0, 1.5], south),
      station('Tray 2', [-0.2, 0, 1.5], south),
    ]),

  // East wall, south: two barber's chairs facing mirrors on the north wall, and the striped
  // pole at the door.
  barbershop(name='Barbershop', position=[4.8, 0, 0])::
    rooms.room(name, [6.4, 5], position, p.floorBarber, '💈 Barbershop', '#D9534F', open='west', children=[
      rooms.piece('Mirror 1', 'models/barber_mirror', [-1.2, 0, 1.95], yaw=south, size=[1.1, 1.6, 0.45]),
      rooms.piece('Mirror 2', 'models/barber_mirror', [0.8, 0, 1.95], yaw=south, size=[1.1, 1.6, 0.45]),
      station('Chair 1', [-1.2, 0, 0.85], 0, 'models/barber_chair', modelYaw=south),
      station('Chair 2', [0.8, 0, 0.85], 0, 'models/barber_chair', modelYaw=south),
      rooms.piece('Pole', 'models/barber_pole', [-2.9, 0, -2.0], size=[0.4, 1.8, 0.4]),
    ]),

  // East wall, north: beds in a row with their heads to the north wall and crates with lamps
  // between them. The first bed comes with the room; the others are hidden until their pad.
  sleeping(name='Sleeping Area', position=[4.8, 0, 5.5])::
    // A sleeper lies on the back with the head behind it, so it faces away from the pillow.
    local bed(n, x, active) = station('Bed ' + n, [x, 0, 1.4], south, 'models/bed', modelYaw=0) + (
      if active then {} else { active: false }
    );
    rooms.room(name, [6.4, 6], position, p.floorSleep, '🛏️ Sleeping', p.green, open='west', children=[
      bed(1, -1.8, true),
      bed(2, -0.1, false),
      bed(3, 1.6, false),
      rooms.piece('Crate 1', 'models/bedside', [-0.95, 0, 2.45], size=[0.5, 0.5, 0.45]),
      rooms.piece('Crate 2', 'models/bedside', [0.75, 0, 2.45], size=[0.5, 0.5, 0.45]),
    ]),

  // All five, for a shelter that shows them all.
  all():: [$.kitchen(), $.wardrobe(), $.shower(), $.barbershop(), $.sleeping()],
}
