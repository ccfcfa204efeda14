// A round wicker basket for the towels the showers need.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.cylinder(0.5, 0.55, p.sand, [0, 0.275, 0]),
  s.cylinder(0.53, 0.08, p.wood, [0, 0.55, 0]),
  s.cylinder(0.42, 0.02, p.woodDark, [0, 0.56, 0]),
])
