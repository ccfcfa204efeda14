// The glowing skeleton of a tasered hobo: a pale skull, spine and ribs.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.sphere(0.22, p.white, [0, 1.62, 0]),
  s.cylinder(0.05, 0.8, p.white, [0, 1.05, 0]),
  s.roundedBox([0.5, 0.06, 0.2], p.white, [0, 1.25, 0], 0.03),
  s.roundedBox([0.42, 0.06, 0.2], p.white, [0, 1.1, 0], 0.03),
  s.roundedBox([0.34, 0.06, 0.2], p.white, [0, 0.95, 0], 0.03),
])
