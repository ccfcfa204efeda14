local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([2, 0.12, 0.6], p.wood, [0, 0.45, 0], 0.05),
  s.roundedBox([0.12, 0.45, 0.5], p.woodDark, [-0.85, 0.22, 0], 0.04),
  s.roundedBox([0.12, 0.45, 0.5], p.woodDark, [0.85, 0.22, 0], 0.04),
])
