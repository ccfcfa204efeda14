// The rooms of a shelter: a floor in the room's own colour, low walls on its sides, a sign over
// its open front, and its furniture. A room is one object, hidden until its pad buys it; every
// wall and every piece of furniture with a `size` is an obstacle on the navigation mesh, so
// walkers go round it from the moment the room appears.
//
//   rooms.room('Kitchen', [6, 4.8], [-5, 0, -0.1], p.floorKitchen, '🍲 Kitchen', open='east',
//              sides=['south', 'north'], children=[rooms.piece('Counter', 'models/kitchen_counter', ...)])
//
// Positions of the children are within the room, whose middle is its position. `open` is the
// side that faces the shelter's aisle ('east' or 'west'); `sides` are the walls it builds (a
// side that lies on the shelter's own wall needs none). The walls stand just inside the room,
// so that two rooms side by side show a thicker wall between them and never overlap.
// `components` go on the room's own object (what runs the room).
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';

local thickness = 0.3;

local wall(name, position, length, yaw) = s.object(name, [
  s.meshRenderer('models/wall'),
  s.boxCollider([1, 0.9, thickness], [0, 0.45, 0]),
  { type: 'NavObstacle' },
  { type: 'FadingObjectController' },
], position=position, rotation=[0, yaw, 0], scale=[length, 1, 1]);

{
  // Furniture: a model, and with a `size` also a solid box of that size that the player bumps
  // into and that walkers go round. Without one, walkers may step onto it: seats and beds,
  // where visitors sit and lie.
  piece(name, model, position, yaw=0, size=null, children=[], components=[], tint=null)::
    s.object(name, [s.meshRenderer(model, tint=tint)] + (
      if size != null then [s.boxCollider(size, [0, size[1] / 2, 0]), { type: 'NavObstacle' }] else []
    ) + components, children, position=position, rotation=[0, yaw, 0]),

  // A sign on a coloured plate, standing over a place.
  sign(text, colour, position, height=2.1)::
    s.object('Sign', [{
      type: 'WorldText',
      text: text,
      fontSize: 40,
      colour: p.white,
      plateColour: colour,
      offset: [0, height, 0],
    }], position=position),

  room(name, size, position, tint, title, signColour, open='east', sides=['south', 'north'], children=[], components=[],
       active=false)::
    local w = size[0];
    local d = size[1];
    local frontX = if open == 'east' then w / 2 else -w / 2;
    // Side walls run from the back of the room (the shelter's wall, whose inner face is half a
    // wall in from the room's edge) to its open front.
    local sideLength = w - thickness / 2;
    local sideX = if open == 'east' then thickness / 4 else -thickness / 4;
    local sideAt = { south: -d / 2 + thickness / 2, north: d / 2 - thickness / 2 };
    local sideName = { south: 'Partition South', north: 'Partition North' };
    s.object(name, components, [
      s.object('Floor', [s.meshRenderer('models/floor_patch', tint=tint, castShadows=false)],
               scale=[w - 0.1, 1, d - 0.1]),
    ] + [
      wall(sideName[side], [sideX, 0, sideAt[side]], sideLength, 0)
      for side in sides
    ] + [
      $.sign(title, signColour, [frontX - (if open == 'east' then 0.6 else -0.6), 0, 0]),
    ] + children, position=position, active=active),
}
