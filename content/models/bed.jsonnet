// A low shelter cot: a wooden frame close to the floor, a mattress, a blanket over its foot
// end and a pillow at its head (+z). A sleeper lying on it sinks under the blanket.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([1.1, 0.12, 2.1], p.woodDark, [0, 0.06, 0], 0.04),
  s.roundedBox([0.16, 0.45, 0.12], p.woodDark, [-0.47, 0.22, 1.0], 0.04),
  s.roundedBox([0.16, 0.45, 0.12], p.woodDark, [0.47, 0.22, 1.0], 0.04),
  s.roundedBox([1.1, 0.2, 0.08], p.wood, [0, 0.35, 1.0], 0.04),
  s.roundedBox([1.0, 0.1, 2.0], p.cream, [0, 0.16, 0], 0.05),
  s.roundedBox([1.04, 0.08, 1.2], p.teal, [0, 0.24, -0.38], 0.05),
  s.roundedBox([0.7, 0.12, 0.35], p.white, [0, 0.26, 0.72], 0.06),
])
