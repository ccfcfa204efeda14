// A plain shelter floor to stand in until the rooms are built: a floor in its own colour, low
// walls with a gated gap for each exit and a pad that opens it, the player, the camera that
// follows them and the sun.
// The floor model's own warm colour is multiplied by the shelter's tint; each exit is a gap in
// the wall with a sign over it.
// An exit is { next: true|false, x: position along the north (next) or south (previous) wall },
// with `closed: true` for one whose pad stays hidden until a purchase calls `openExit(exit)`:
// the exit of a shelter that leads on only once it is complete. Its pad's purchase restores
// it, so it stays open after a restart.
// `leading` objects come before everything else (what must exist before the rest is created),
// `extras` after it; `savers` are more savers (by path) for the shelter's save controller.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local carry = import 'lib/carry.libsonnet';
local pads = import 'lib/pads.libsonnet';
local rewards = import 'lib/rewards.libsonnet';
local save = import 'lib/save.libsonnet';
local ui = import 'UI/ui.libsonnet';

local width = 16;
local depth = 24;
local gap = 3;

local wall(name, position, length, yaw=0) = s.object(
  name,
  [
    s.meshRenderer('models/wall'),
    s.boxCollider([1, 0.9, 0.3], [0, 0.45, 0]),
    { type: 'NavObstacle' },
    { type: 'FadingObjectController' },
  ],
  position=position,
  rotation=[0, yaw, 0],
  scale=[length, 1, 1],
);

// A wall along x at depth z, broken by a gap at `gapX` when one is given.
local longWall(name, z, gapX=null) =
  if gapX == null then [wall(name, [0, 0, z], width)]
  else
    local leftLength = gapX - gap / 2 + width / 2;
    local rightLength = width / 2 - gapX - gap / 2;
    [
      wall(name + ' Left', [-width / 2 + leftLength / 2, 0, z], leftLength),
      wall(name + ' Right', [width / 2 - rightLength / 2, 0, z], rightLength),
    ];

// The camera that follows the player looks north from behind them and down at about 55
// degrees, far enough back that a portrait screen shows the aisle and most of a room on
// either side of it (about eleven metres across at the player).
local followFieldOfView = 42;
local followCamera(name, offset) = s.object(name, [{
  type: 'VirtualCamera',
  follow: 'Player',
  followOffset: offset,
  damping: [0.25, 0.25, 0.25],
  fieldOfView: followFieldOfView,
}]);

// The cameras that show a pad or a room come a little closer than the follow camera, and far
// enough back that what they show stands clear of the cards at the top of the screen.
local showCamera(name) = s.object(name, [{
  type: 'VirtualCamera',
  priority: 0,
  followOffset: [0, 15, -11],
  damping: [0.4, 0.4, 0.4],
  fieldOfView: followFieldOfView,
}]);

// An exit: a gap in the wall closed by a gate, with a pad in front of it. Standing on the pad
// fills it; once full the gate opens and the exit takes the player on. The pad's count is kept
// when the player leaves it half filled.
local exitName(exit) = if exit.next then 'Exit Next' else 'Exit Previous';
local exitOf(exit) =
  local z = if exit.next then depth / 2 else -depth / 2;
  local name = exitName(exit);
  local inward = if exit.next then -1 else 1;
  local padAt = [0, 0, inward * 1.6];
  local closed = std.objectHas(exit, 'closed') && exit.closed;
  s.object(
    name,
    [],
    [
      s.object('Sign', [{
        type: 'WorldText',
        text: if exit.next then 'Next shelter' else 'Back',
        fontSize: 40,
        colour: p.white,
        plateColour: p.teal,
        offset: [0, 1.6, 0],
      }]),
      s.object('Gate', [s.meshRenderer('models/gate'), s.boxCollider([3, 0.9, 0.3], [0, 0.45, 0])]),
      // Once full the pad stops filling, so that it is empty when the player comes back.
      pads.fillPad('Pad', name + '/Pad', onFilled=[
        s.call(name + '/Gate', 'SetActive', arg=false),
        s.call(name + '/Door', 'SetActive', arg=true),
        s.call(name + '/Pad', 'SetEnabled', component='OnTriggerStayActivator', arg=false),
      ], key=std.strReplace(name, ' ', '') + 'Pad', iconYaw=if exit.next then 0 else 180, position=padAt)
      + (if closed then { active: false } else {}),
      // The way out, opened under the player by the full pad.
      s.object('Door', [
        s.boxCollider([2.2, 2, 2.2], [0, 1, 0], trigger=true),
        { type: 'SceneChangeTrigger', nextScene: exit.next, delayBeforeSceneChange: 0.5 },
      ], position=padAt, active=false),
    ],
    position=[exit.x, 0, z],
  );

{
  // What the purchase that opens a closed exit calls, and the point its camera shows.
  openExit(exit):: [s.call(exitName(exit) + '/Pad', 'SetActive', arg=true)],
  exitPad(exit):: exitName(exit) + '/Pad',

  shelter(floorTint, exits=[], playerPosition=[0, 0, -7], leading=[], extras=[], savers=[])::
    local north = [e for e in exits if e.next];
    local south = [e for e in exits if !e.next];
    {
      objects: leading + [
        s.object('Sun', [{ type: 'SceneLight', background: p.sky, shadowStrength: 0.55 }], rotation=[55, -35, 0]),
        s.object('Background Music', [{ type: 'AudioSource', clip: 'music', music: true, playOnStart: true, volume: 0.45 }]),
        // The camera director and its cameras; the first rig of a run lasts it, a later one leaves.
        s.object('Camera Rig', [{
          type: 'CameraManager',
          config: 'Configs/CameraConfig',
          MainCamera: 'Camera Rig/Follow',
          MainCameraL: 'Camera Rig/Follow Left',
          MainCameraR: 'Camera Rig/Follow Right',
          AditionCamera1: 'Camera Rig/Show 1',
          AditionCamera2: 'Camera Rig/Show 2',
          OnUnfocusLayers: 4294967295,
        }], [
          s.object('Main Camera', [{ type: 'SceneCamera', fieldOfView: followFieldOfView }, { type: 'CameraBrain' }],
                   position=[0, 14, -16]),
          followCamera('Follow', [0, 20, -14.5]),
          followCamera('Follow Left', [-3, 20, -14.5]),
          followCamera('Follow Right', [3, 20, -14.5]),
          showCamera('Show 1'),
          showCamera('Show 2'),
        ]),
        s.object('Scene Settings', [{ type: 'SceneSetings' }]),
        rewards.manager(),
        // The lawn around the building, so that the camera never looks past the world's edge.
        s.object('Lawn', [s.meshRenderer('models/floor_patch', tint=p.lawn, castShadows=false)],
                 position=[0, -0.34, 0], scale=[120, 1, 120]),
        s.object('Floor', [
          s.meshRenderer('models/floor', tint=floorTint, castShadows=false),
          s.boxCollider([width, 0.3, depth], [0, -0.15, 0]),
          { type: 'NavSurface' },
        ]),
      ]
      + longWall('Wall North', depth / 2, if north != [] then north[0].x else null)
      + longWall('Wall South', -depth / 2, if south != [] then south[0].x else null)
      + [
        wall('Wall East', [width / 2, 0, 0], depth, 90),
        wall('Wall West', [-width / 2, 0, 0], depth, 90),
        s.object('Player', [
          { type: 'Rigidbody', character: true, useGravity: false },
          s.capsuleCollider(0.35, 1.7, [0, 0.85, 0]),
          { type: 'CharacterBody', role: 'Player', seed: 7 },
          { type: 'Animator', controller: 'animation/controllers/player' },
          { type: 'Player' },
          { type: 'TopDownCharacterMovementControllerRb', config: 'Configs/PlayerMovement' },
          { type: 'CharacterMoveAnimation', AnimationBody: 'Player' },
          { type: 'Tags', _tags: ['Tags/Player'] },
          // Offers and progression pads: the scooter's bonus speed and extra carry capacity.
          {
            type: 'SpeedBoostController',
            movementController: 'Player',
            onewheelerInteract: 'Player/Ride',
            barrelInteract: 'Player/Ride',
            trolleyInteract: 'Player/Ride',
            deactivateInteract: 'Player/Walk',
          },
          { type: 'PlayerCapacityBoostController' },
        ] + carry.playerComponents, carry.playerChildren + [
          s.object('Ride', [{ type: 'Interact', Events: [s.call('Player', 'ActivateSpeedBoost', component='TopDownCharacterMovementControllerRb', arg=true)] }]),
          s.object('Walk', [{ type: 'Interact', Events: [s.call('Player', 'ActivateSpeedBoost', component='TopDownCharacterMovementControllerRb', arg=false)] }]),
        ], position=playerPosition, layer='PLAYER'),
        carry.hud(),
        (import 'lib/level_rewards.libsonnet').manager(),
      ]
      + [exitOf(e) for e in exits]
      + [
        // The shelter's savers: saved when the player leaves, loaded as the shelter starts.
        s.object('Saves', [save.saveLoadController([exitName(e) + '/Pad' for e in exits] + savers)]),
        // The shelter's own screen, over the run's interface so that its panel covers the hint card.
        s.object('Shelter UI', [
          { type: 'Canvas', sortOrder: 12, referenceSize: [1080, 1920], match: 'expand', clickSound: ui.clickSound },
          { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] },
        ], [s.instance('UI/Upgrades/UpgradeChooser')], layer='UI'),
        s.object('Shelter Start', [
          { type: 'Interact', ActivateAtStart: true, Events: [
            s.call('Saves', 'Load', component='Save_LoadController'),
            s.call('Shelter Start', 'Activate', component='OneTimeActivator'),
          ] },
          // On the first visit the camera shows the way on, then comes back to the player; a
          // closed exit is shown by the purchase that opens it.
          { type: 'OneTimeActivator', Key: 'ShownTheWayOn', OnActivated: [
            s.call(exitName(e) + '/Pad', 'ShowAndBackThis', component='CameraManagerHelper', arg=1.5)
            for e in exits[0:1]
            if !(std.objectHas(e, 'closed') && e.closed)
          ] },
        ]),
      ]
      + extras,
    },
}
