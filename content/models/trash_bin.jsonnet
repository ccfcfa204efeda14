// A big green wheelie bin with its lid up, where the shelter's rubbish waits.
local s = import 'lib/scene.libsonnet';
s.model([
  s.roundedBox([1.3, 0.9, 0.9], '#5C9A5E', [0, 0.45, 0], 0.06),
  s.roundedBox([1.35, 0.08, 0.95], '#4B7F4D', [0, 0.94, -0.25], 0.03, [-35, 0, 0]),
  s.cylinder(0.1, 0.06, '#333333', [-0.5, 0.08, 0.42], [0, 0, 90]),
  s.cylinder(0.1, 0.06, '#333333', [0.5, 0.08, 0.42], [0, 0, 90]),
])
