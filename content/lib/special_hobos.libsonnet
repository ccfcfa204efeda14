// The four hobos with a need of the first shelter: one hungry, one dirty, one in rags and one
// shaggy. Each comes in when an earlier room is bought and waits in the hall, along the rooms'
// south walls, with its need over its head. It goes in to be served when its room is bought
// (the shaggy one when the cleaner of its side is hired), then leaves by the exit like any
// visitor. Once a need's hobo has gone in, the shelter remembers it and it does not come again.
//
//   specialHobos.all(specialHobos.firstShelter)
//
// gives every piece: the controller that reads the bought pads, and per need the waiting spot
// with its spawner, the trigger that sends a waiting hobo in and the three event holders the
// controller fires (come, leave, delete).
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local bots = import 'lib/bots.libsonnet';

local tag = 'Tags/HoboWithNeeds';
local root = 'Hobos With Needs';

// A special hobo: a visitor whose route the waiting spot hands over, marked with its need.
local hobo(name, icon, colour) =
  // Its body lets the waiting spot's trigger notice it too.
  bots.visitor(name, tags=[tag] + bots.crowd) + {
    components+: [
      { type: 'HoboWithNeeds', canvas: name + '/Canvas', cameraPointerButton: name + '/Canvas/Button' },
    ],
    children+: [
      s.object('Canvas', [{ type: 'WorldText', text: icon, fontSize: 64, colour: p.white, plateColour: colour, offset: [0, 2.5, 0] }], [
        s.object('Button', [{ type: 'WorldText', text: '❗', fontSize: 40, offset: [0, 3.2, 0] }]),
      ]),
    ],
  };

// One need: `kind` names it, `zone` is the zone it is served in, `at` where it waits.
local need(kind, zone, at) =
  local path = root + '/' + kind;
  s.object(kind, [
    { type: 'OneObjectSpawner', spawnObject: 'Templates/Needs/' + kind + ' Hobo', spawnPoint: path },
    { type: 'SetupHoboWithNeeds', _event: zone, cameraPointerTransform: path, spawner: path },
  ], [
    // The hobo comes and waits here.
    s.object('Come', [{ type: 'Interact', Events: [s.call(path, 'Activate', 'OneObjectSpawner')] }]),
    // Its room is open: the trigger catches the waiting hobo and sends it in.
    s.object('Leave', [{ type: 'Interact', Events: [s.call(path + '/Go', 'SetActive', arg=true)] }]),
    // It has been served before: it stays away, and nothing sends a hobo in.
    s.object('Delete', [{ type: 'Interact', Events: [s.call(path + '/Go', 'SetActive', arg=false)] }]),
    s.object('Go', [
      s.boxCollider([2.4, 2, 2.4], [0, 1, 0], trigger=true),
      {
        type: 'OnEnter_ExitActivator',
        DetectionType: 'trigger',
        // Once only: sent again on its way in, the hobo would count its one zone as done.
        CheckTags: [{ tags: [tag], OnActivate: [
          s.call(path, 'SetEventAndGo', 'SetupHoboWithNeeds', carried=true),
          s.call(path + '/Go', 'SetActive', arg=false),
        ] }],
      },
    ], active=false),
  ], position=at);

{
  hobo:: hobo,

  // The needs of the first shelter: where each hobo waits, in the hall clear of the aisle, and the
  // pads that bring it in and send it into its room. The eight pad names differ from each
  // other and from every pad of the second shelter (the room record keeps the names of both).
  // The barbershop's own pad has a namesake there, so the shaggy hobo goes in once the east
  // side's cleaner is hired.
  firstShelter:: {
    kitchen: { zone: 'Kitchen Zone', at: [-3.0, 0, -2.9], come: 'Money Stack Pad', leave: 'Kitchen Pad' },
    shower: { zone: 'Shower Zone', at: [5.6, 0, -2.9], come: 'Beds Pad', leave: 'Shower Pad' },
    barbershop: { zone: 'Barbershop Zone', at: [3.0, 0, -2.9], come: 'Sleeping Area Pad', leave: 'East Cleaner Pad' },
    wardrobe: { zone: 'Wardrobe Zone', at: [-5.6, 0, -2.9], come: 'Bench Pad', leave: 'Wardrobe Pad' },
  },

  all(needs)::
    local holders(kind) = {
      [std.asciiLower(kind) + 'ComeInteract']: root + '/' + kind + '/Come',
      [std.asciiLower(kind) + 'LeaveInteract']: root + '/' + kind + '/Leave',
      [std.asciiLower(kind) + 'DeleteInteract']: root + '/' + kind + '/Delete',
    };
    [s.object(root, [
      { type: 'HoboWithNeedsController', config: 'Configs/HoboWithNeedsConfig' }
      + holders('Kitchen') + holders('Shower') + holders('Wardrobe') + holders('Barbershop'),
    ], [
      need('Kitchen', needs.kitchen.zone, needs.kitchen.at),
      need('Shower', needs.shower.zone, needs.shower.at),
      need('Wardrobe', needs.wardrobe.zone, needs.wardrobe.at),
      need('Barbershop', needs.barbershop.zone, needs.barbershop.at),
    ])],
}
