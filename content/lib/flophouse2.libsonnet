// What the second shelter has that the first does not: its zones moved to its own floor plan
// and painted in its own colours, and the east wing where its timed events are held.
//
//   flophouse2.zone(zones.kitchen(), from=[-4.8, 0, -0.1], to=[4.8, 0, 1], turn=true, floor='#F2C6A0')
//
// takes a zone as the zone helpers make it for the first shelter (the zone with its queue and
// the room with its stations) and sets it down with its room's middle at `to`; `turn` turns it
// half round, so that a room against the west wall stands against the east one and opens west.
// Its money stacks and tips are kept under the second shelter's keys.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';

// Every string in a piece of content with `from` replaced by `to`.
local renamed(value, from, to) =
  if std.isString(value) then std.strReplace(value, from, to)
  else if std.isArray(value) then [renamed(v, from, to) for v in value]
  else if std.isObject(value) then { [k]: renamed(value[k], from, to) for k in std.objectFields(value) }
  else value;

// A room with its floor patch in another colour.
local repainted(room, tint) = room + {
  children: [
    if c.name == 'Floor' then c + { components: [m + { tint: tint } for m in c.components] } else c
    for c in room.children
  ],
};

local wingWidth = 14;
local hallHalfWidth = 8;
local depth = 24;

{
  // `pieces` is [zone, room]; the zone's queue places are in shelter coordinates and the room
  // stands at `from`. The pair moves as one, so that the queue stays at the room's door.
  zone(pieces, from, to, turn=false, floor=null)::
    local zoneObject = pieces[0];
    local room = pieces[1];
    // Where the shelter's origin goes: a half turn maps (x, z) to (-x, -z).
    local origin = if turn then [to[0] + from[0], 0, to[2] + from[2]] else [to[0] - from[0], 0, to[2] - from[2]];
    local yaw = if turn then 180 else 0;
    [
      renamed(zoneObject, 'FlopHouse1', 'FlopHouse2') + { position: origin, rotation: [0, yaw, 0] },
      renamed(if floor == null then room else repainted(room, floor), 'FlopHouse1', 'FlopHouse2')
      + { position: to, rotation: [0, yaw, 0] },
    ],

  // The shelter with its east wall opened onto the wing between `doorFrom` and `doorTo` (z),
  // and the wing's floor and walls; `shelter` is what `flophouse.shelter` made.
  withWing(shelter, tint, doorFrom, doorTo)::
    local eastWall = [o for o in shelter.objects if o.name == 'Wall East'][0];
    local segment(name, x, z0, z1, yaw=90) = eastWall + {
      name: name,
      position: [x, 0, (z0 + z1) / 2],
      rotation: [0, yaw, 0],
      scale: [z1 - z0, 1, 1],
    };
    local far = hallHalfWidth + wingWidth;
    local along(name, z) = eastWall + {
      name: name,
      position: [hallHalfWidth + wingWidth / 2, 0, z],
      rotation: [0, 0, 0],
      scale: [wingWidth, 1, 1],
    };
    {
      objects: [o for o in shelter.objects if o.name != 'Wall East'] + [
        segment('Wall East South', hallHalfWidth, -depth / 2, doorFrom),
        segment('Wall East North', hallHalfWidth, doorTo, depth / 2),
        s.object('Wing Floor', [s.boxCollider([wingWidth, 0.3, depth], [0, -0.15, 0]), { type: 'NavSurface' }], [
          s.object('Patch', [s.meshRenderer('models/floor_patch', tint=tint, castShadows=false)], scale=[wingWidth, 1, depth]),
        ], position=[hallHalfWidth + wingWidth / 2, 0, 0]),
        segment('Wing Wall East', far, -depth / 2, depth / 2),
        along('Wing Wall North', depth / 2),
        along('Wing Wall South', -depth / 2),
        s.object('Wing Sign', [{
          type: 'WorldText',
          text: '🎪 Events wing',
          fontSize: 40,
          colour: p.white,
          plateColour: p.coral,
          offset: [0, 2.2, 0],
        }], position=[hallHalfWidth, 0, (doorFrom + doorTo) / 2]),
      ],
    },
}
