// A clothes rack: a chrome rail on two stands with shirts, coats and trousers hanging from it,
// and a shoe shelf below. The shopper stands at +z.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local chrome = '#C9CED6';
local colours = [p.coral, p.teal, p.sun, p.green, '#7A6FD0', p.wallTrim];
s.model([
  s.roundedBox([0.1, 1.6, 0.1], chrome, [-0.8, 0.8, 0], 0.04),
  s.roundedBox([0.1, 1.6, 0.1], chrome, [0.8, 0.8, 0], 0.04),
  s.roundedBox([0.3, 0.05, 0.5], chrome, [-0.8, 0.03, 0], 0.02),
  s.roundedBox([0.3, 0.05, 0.5], chrome, [0.8, 0.03, 0], 0.02),
  s.cylinder(0.03, 1.7, chrome, [0, 1.55, 0], [0, 0, 90]),
  s.roundedBox([1.5, 0.05, 0.4], p.wood, [0, 0.25, 0], 0.02),
] + [
  // Garments on hangers, each a body with two sleeves.
  s.roundedBox([0.1, 0.75 - 0.1 * (i % 3), 0.42], colours[i], [-0.6 + 0.24 * i, 1.12 + 0.05 * (i % 3), 0], 0.04)
  for i in std.range(0, 5)
] + [
  s.roundedBox([0.22, 0.1, 0.18], [p.ink, p.woodDark, p.coral][i], [-0.45 + 0.45 * i, 0.33, 0], 0.04)
  for i in std.range(0, 2)
])
