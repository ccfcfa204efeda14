// The kitchen's serving counter: a wooden body with a pale top, a stove at one end with two
// steaming pots, and a row of clean plates at the other. The serving side faces +z.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([3.2, 0.8, 0.8], p.wood, [0, 0.4, 0], 0.06),
  s.roundedBox([3.3, 0.08, 0.9], p.cream, [0, 0.84, 0], 0.03),
  s.box([3.0, 0.06, 0.02], p.woodDark, [0, 0.55, 0.41]),
  // The stove: a dark plate with two pots.
  s.roundedBox([1.0, 0.05, 0.7], p.ink, [-1.0, 0.9, 0], 0.02),
  s.cylinder(0.2, 0.28, p.coral, [-1.25, 1.06, 0]),
  s.cylinder(0.22, 0.03, p.wallTrim, [-1.25, 1.21, 0]),
  s.cylinder(0.17, 0.22, p.teal, [-0.75, 1.03, 0.05]),
  s.cylinder(0.19, 0.03, p.wallTrim, [-0.75, 1.15, 0.05]),
] + [
  // A stack of plates and bowls ready to be handed out.
  s.cylinder(0.18, 0.03, p.white, [0.55 + 0.45 * i, 0.9 + 0.035 * j, 0.05])
  for i in std.range(0, 2)
  for j in std.range(0, 1 + i % 2)
] + [
  s.cylinder(0.12, 0.1, p.sun, [1.45, 0.93, -0.2]),
])
