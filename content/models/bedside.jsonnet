// A bedside crate with a small lamp.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.5, 0.45, 0.45], p.wood, [0, 0.225, 0], 0.04),
  s.cylinder(0.08, 0.25, p.woodDark, [0, 0.57, 0]),
  s.part('Cone', [1, 0.22, 1], p.sun, [0, 0.78, 0], [0, 0, 0], radius=0.16),
])
