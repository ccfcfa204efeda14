local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.cylinder(0.3, 0.5, p.coral, [0, 0.25, 0]),
  s.sphere(0.45, p.green, [0, 0.85, 0]),
  s.sphere(0.3, p.green, [0.25, 1.15, 0.1]),
])
