// The on-screen stick: it appears where a finger lands on the lower three quarters of the
// screen and steers the player until the finger lifts.
local s = import 'lib/scene.libsonnet';
{
  object: s.object('FloatingJoystick', [
    { type: 'Canvas', sortOrder: 0 },
    { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] },
  ], [
    s.object('Area', [
      { type: 'RectTransform', anchorMin: [0, 0.25], anchorMax: [1, 1], sizeDelta: [0, 0] },
      { type: 'FloatingJoystick' },
    ]),
  ], layer='UI'),
}
