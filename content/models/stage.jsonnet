// A low stage with a back wall and two speakers.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([5, 0.4, 2.6], p.woodDark, [0, 0.2, 0], 0.08),
  s.roundedBox([5, 2.2, 0.2], p.coral, [0, 1.1, 1.2], 0.08),
  s.roundedBox([0.6, 1.1, 0.5], p.ink, [-2.1, 0.95, 0.7], 0.08),
  s.roundedBox([0.6, 1.1, 0.5], p.ink, [2.1, 0.95, 0.7], 0.08),
])
