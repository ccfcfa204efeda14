// A barber's chair: a red padded seat and back on a chrome pedestal with a footrest; the sitter
// faces -z, towards the mirror.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local chrome = '#C9CED6';
local red = '#D9534F';
s.model([
  s.cylinder(0.32, 0.05, chrome, [0, 0.025, 0]),
  s.cylinder(0.08, 0.35, chrome, [0, 0.2, 0]),
  s.roundedBox([0.62, 0.14, 0.6], red, [0, 0.45, 0], 0.06),
  s.roundedBox([0.62, 0.75, 0.14], red, [0, 0.85, 0.3], 0.06),
  s.roundedBox([0.3, 0.16, 0.1], red, [0, 1.3, 0.3], 0.05),
  s.roundedBox([0.1, 0.08, 0.5], chrome, [-0.34, 0.62, 0], 0.03),
  s.roundedBox([0.1, 0.08, 0.5], chrome, [0.34, 0.62, 0], 0.03),
  s.roundedBox([0.5, 0.05, 0.22], chrome, [0, 0.15, -0.38], 0.02),
])
