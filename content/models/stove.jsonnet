// The kitchen's stove by the door: a dark cabinet with a cooking plate and a big steaming pot at
// one end, and room at the other for the meals it cooks. The front faces +z.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([1.4, 0.8, 0.6], p.ink, [0, 0.4, 0], 0.05),
  s.roundedBox([1.46, 0.06, 0.66], p.wallTrim, [0, 0.82, 0], 0.03),
  s.box([0.5, 0.08, 0.02], p.coral, [-0.35, 0.62, 0.31]),
  s.cylinder(0.2, 0.04, p.ink, [-0.35, 0.87, 0]),
  s.cylinder(0.22, 0.3, p.coral, [-0.35, 1.0, 0]),
  s.cylinder(0.24, 0.03, p.wallTrim, [-0.35, 1.16, 0]),
  s.sphere(0.05, p.ink, [-0.35, 1.2, 0]),
])
