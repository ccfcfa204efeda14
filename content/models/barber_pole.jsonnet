// The barber's pole: a striped cylinder in red, white and teal between chrome caps.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local chrome = '#C9CED6';
s.model([
  s.cylinder(0.2, 0.1, chrome, [0, 0.05, 0]),
  s.cylinder(0.05, 0.5, chrome, [0, 0.35, 0]),
] + [
  s.cylinder(0.13, 0.12, [p.coral, p.white, p.teal, p.white][i % 4], [0, 0.66 + 0.12 * i, 0], [0, 0, 14])
  for i in std.range(0, 7)
] + [
  s.sphere(0.16, chrome, [0, 1.64, 0]),
])
