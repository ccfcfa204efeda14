// A low wooden laundry table that fresh towels are stacked on.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([1.5, 0.1, 0.9], p.wood, [0, 0.5, 0], 0.04),
  s.roundedBox([0.1, 0.5, 0.1], p.woodDark, [-0.65, 0.25, -0.35], 0.03),
  s.roundedBox([0.1, 0.5, 0.1], p.woodDark, [0.65, 0.25, -0.35], 0.03),
  s.roundedBox([0.1, 0.5, 0.1], p.woodDark, [-0.65, 0.25, 0.35], 0.03),
  s.roundedBox([0.1, 0.5, 0.1], p.woodDark, [0.65, 0.25, 0.35], 0.03),
])
