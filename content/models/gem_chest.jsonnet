// A small wooden chest with a darker lid and a gold lock.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.9, 0.55, 0.6], p.wood, [0, 0.28, 0], 0.08),
  s.roundedBox([0.95, 0.2, 0.65], p.woodDark, [0, 0.62, 0], 0.08),
  s.box([0.18, 0.2, 0.05], p.sun, [0, 0.45, -0.31]),
])
