// A plain shelter bed: a wooden frame, a mattress, a blanket and a pillow.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([1.1, 0.3, 2.1], p.woodDark, [0, 0.15, 0], 0.05),
  s.roundedBox([1.0, 0.18, 2.0], p.cream, [0, 0.38, 0], 0.08),
  s.roundedBox([1.02, 0.08, 1.3], p.teal, [0, 0.5, -0.3], 0.06),
  s.roundedBox([0.7, 0.14, 0.35], p.white, [0, 0.52, 0.75], 0.07),
])
