// The recycling press: a grey body with a hopper on top, a warning stripe and a red lamp.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([1.6, 1.3, 1.4], '#8D99A6', [0, 0.65, 0], 0.08),
  s.roundedBox([1.1, 0.4, 1.0], '#6E7A87', [0, 1.45, 0], 0.05),
  s.box([1.62, 0.12, 1.42], p.sun, [0, 0.25, 0]),
  s.sphere(0.1, p.coral, [0.6, 1.4, -0.55]),
  s.roundedBox([0.5, 0.5, 0.05], '#2F3A44', [0, 0.75, -0.71], 0.03),
])
