// A round sack of money tied at the neck, with a gold coin on its front.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.sphere(0.42, p.sand, [0, 0.42, 0]),
  s.cylinder(0.16, 0.25, p.woodDark, [0, 0.85, 0]),
  s.cylinder(0.2, 0.05, p.sun, [0, 0.45, -0.4], [90, 0, 0]),
])
