// A tall open wardrobe of folded clothes: three shelves of stacked jumpers and a hat on top.
// Its open face looks towards +z.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local colours = [p.coral, p.teal, p.sun, p.green, '#7A6FD0', p.wallTrim, p.white, p.floorBarber, p.floorShower];
s.model([
  s.roundedBox([1.4, 1.8, 0.5], p.wood, [0, 0.9, 0], 0.05),
  s.box([1.26, 1.66, 0.04], p.woodDark, [0, 0.9, -0.2]),
] + [
  s.box([1.26, 0.04, 0.44], p.wood, [0, 0.3 + 0.55 * j, 0.02])
  for j in std.range(0, 2)
] + [
  s.roundedBox([0.34, 0.18, 0.32], colours[(i + 3 * j) % 9], [-0.4 + 0.4 * i, 0.42 + 0.55 * j, 0.04], 0.05)
  for i in std.range(0, 2)
  for j in std.range(0, 2)
] + [
  s.cylinder(0.2, 0.03, p.ink, [0.3, 1.82, 0]),
  s.cylinder(0.12, 0.12, p.ink, [0.3, 1.89, 0]),
])
