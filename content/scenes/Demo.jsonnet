// A first floor to walk on: the player steers with the stick or the keys, walls stop them,
// and a visitor walks its rounds on the navigation mesh.
local bots = import 'lib/bots.libsonnet';
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';

local wall(name, position, length, yaw=0) = s.object(
  name,
  [
    s.meshRenderer('models/wall'),
    s.boxCollider([1, 0.9, 0.3], [0, 0.45, 0]),
    { type: 'NavObstacle' },
  ],
  position=position,
  rotation=[0, yaw, 0],
  scale=[length, 1, 1],
);

local followCamera(name, offset) = s.object(name, [{
  type: 'VirtualCamera',
  priority: 0,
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

{
  objects: [
    s.object('Sun', [{ type: 'SceneLight', background: p.sky, shadowStrength: 0.55 }], rotation=[55, -35, 0]),
    // The camera rig outlives the scene: the director points its player cameras at each
    // new shelter's player.
    s.object('Camera Rig', [{
      type: 'CameraManager',
      config: 'Configs/CameraConfig',
      MainCamera: 'Camera Rig/Follow',
      MainCameraL: 'Camera Rig/Follow Left',
      MainCameraR: 'Camera Rig/Follow Right',
      AditionCamera1: 'Camera Rig/Show 1',
      AditionCamera2: 'Camera Rig/Show 2',
      // Nothing is hidden while a target is held: the first floor has no full-screen views.
      OnUnfocusLayers: 4294967295,
    }], [
      s.object('Main Camera', [{ type: 'SceneCamera', fieldOfView: 38 }, { type: 'CameraBrain' }], position=[0, 14, -16]),
      followCamera('Follow', [0, 13, -9.5]),
      followCamera('Follow Left', [-3, 13, -9.5]),
      followCamera('Follow Right', [3, 13, -9.5]),
      showCamera('Show 1'),
      showCamera('Show 2'),
    ]),
    s.object('Floor', [
      s.meshRenderer('models/floor', castShadows=false),
      s.boxCollider([16, 0.3, 24], [0, -0.15, 0]),
      { type: 'NavSurface' },
    ]),
    wall('Wall North', [0, 0, 12], 16),
    wall('Wall South', [0, 0, -12], 16),
    wall('Wall East', [8, 0, 0], 24, 90),
    wall('Wall West', [-8, 0, 0], 24, 90),
    wall('Wall Middle', [-2, 0, 0], 12),
    s.object('Bench', [s.meshRenderer('models/bench'), s.boxCollider([2, 0.6, 0.6], [0, 0.3, 0]), { type: 'NavObstacle' }],
             position=[4, 0, 6]),
    s.object('Plant', [s.meshRenderer('models/plant'), s.boxCollider([0.7, 1.2, 0.7], [0, 0.6, 0]), { type: 'NavObstacle' }],
             position=[-6.5, 0, 10.5]),
    s.object('Player', [
      { type: 'Rigidbody', character: true, useGravity: false },
      s.capsuleCollider(0.35, 1.7, [0, 0.85, 0]),
      { type: 'CharacterBody', role: 'Player', seed: 7 },
      { type: 'Animator', controller: 'animation/controllers/player' },
      { type: 'Player' },
      { type: 'TopDownCharacterMovementControllerRb', config: 'Configs/PlayerMovement' },
      { type: 'CharacterMoveAnimation', AnimationBody: 'Player' },
    ], position=[0, 0, -7], layer='PLAYER'),
    s.object('HUD', [{ type: 'Canvas' }, { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }], [
      s.object('FloatingJoystick', [
        { type: 'RectTransform', anchorMin: [0, 0.25], anchorMax: [1, 1], sizeDelta: [0, 0] },
        { type: 'FloatingJoystick' },
      ]),
      s.object('Hint', [
        { type: 'RectTransform', anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0], anchoredPosition: [0, 60], sizeDelta: [900, 140] },
        { type: 'ImageView', colour: '#FFFFFFCC', cornerRadius: 48 },
      ], [
        s.object('Text', [
          { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] },
          { type: 'Label', text: 'Drag anywhere to walk', fontSize: 54, colour: '#5A3A28', horizontal: 'centre', vertical: 'centre' },
        ]),
      ]),
    ], layer='UI'),
  ] + bots.wanderer('Visitor', [[-5, 0, 8], [5, 0, 8], [5, 0, -8], [-5, 0, -8]]),
}
