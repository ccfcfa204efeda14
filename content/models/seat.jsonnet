// A folding seat of the audience.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.5, 0.08, 0.5], p.teal, [0, 0.45, 0], 0.04),
  s.roundedBox([0.5, 0.5, 0.08], p.teal, [0, 0.7, -0.22], 0.04),
  s.roundedBox([0.06, 0.45, 0.06], p.ink, [0, 0.22, 0], 0.02),
])
