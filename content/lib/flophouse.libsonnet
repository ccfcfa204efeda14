// A plain shelter floor to stand in until the rooms are built: a floor in its own colour, low
// walls with a gap for each exit, the player, the camera that follows them and the sun.
// The floor model's own warm colour is multiplied by the shelter's tint; each exit is a gap in
// the wall with a sign over it.
// An exit is { next: true|false, x: position along the north (next) or south (previous) wall }.
// `leading` objects come before everything else (what must exist before the rest is created),
// `extras` after it.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local rewards = import 'lib/rewards.libsonnet';
local carry = import 'lib/carry.libsonnet';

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

local followCamera(name, offset) = s.object(name, [{
  type: 'VirtualCamera',
  follow: 'Player',
  followOffset: offset,
  damping: [0.25, 0.25, 0.25],
  fieldOfView: 38,
}]);

local showCamera(name) = s.object(name, [{
  type: 'VirtualCamera',
  priority: 0,
  followOffset: [0, 11, -8],
  damping: [0.4, 0.4, 0.4],
  fieldOfView: 38,
}]);

local exitOf(exit) =
  local z = if exit.next then depth / 2 else -depth / 2;
  s.object(
    if exit.next then 'Exit Next' else 'Exit Previous',
    [
      s.boxCollider([gap, 2, 1.6], [0, 1, 0], trigger=true),
      { type: 'SceneChangeTrigger', nextScene: exit.next, delayBeforeSceneChange: 0.5 },
    ],
    [s.object('Sign', [{
      type: 'WorldText',
      text: if exit.next then 'Next shelter' else 'Back',
      fontSize: 40,
      colour: p.white,
      plateColour: p.teal,
      offset: [0, 1.6, 0],
    }])],
    position=[exit.x, 0, z],
  );

{
  shelter(floorTint, exits=[], playerPosition=[0, 0, -7], leading=[], extras=[])::
    local north = [e for e in exits if e.next];
    local south = [e for e in exits if !e.next];
    {
      objects: leading + [
        s.object('Sun', [{ type: 'SceneLight', background: p.sky, shadowStrength: 0.55 }], rotation=[55, -35, 0]),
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
          s.object('Main Camera', [{ type: 'SceneCamera', fieldOfView: 38 }, { type: 'CameraBrain' }], position=[0, 14, -16]),
          followCamera('Follow', [0, 13, -9.5]),
          followCamera('Follow Left', [-3, 13, -9.5]),
          followCamera('Follow Right', [3, 13, -9.5]),
          showCamera('Show 1'),
          showCamera('Show 2'),
        ]),
        s.object('Scene Settings', [{ type: 'SceneSetings' }]),
        rewards.manager(),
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
        ] + carry.playerComponents, carry.playerChildren, position=playerPosition, layer='PLAYER'),
        carry.hud(),
      ]
      + [exitOf(e) for e in exits]
      + extras,
    },
}
