// A low wooden gate that closes an exit's gap in the wall until its pad opens it.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.2, 0.9, 0.2], p.woodDark, [-1.4, 0.45, 0], 0.05),
  s.roundedBox([0.2, 0.9, 0.2], p.woodDark, [1.4, 0.45, 0], 0.05),
  s.roundedBox([2.8, 0.14, 0.1], p.wood, [0, 0.7, 0], 0.04),
  s.roundedBox([2.8, 0.14, 0.1], p.wood, [0, 0.35, 0], 0.04),
])
