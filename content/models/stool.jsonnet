// A round stool, knee high.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.cylinder(0.24, 0.08, p.coral, [0, 0.44, 0]),
  s.cylinder(0.05, 0.42, p.woodDark, [0, 0.21, 0]),
  s.cylinder(0.18, 0.03, p.woodDark, [0, 0.015, 0]),
])
