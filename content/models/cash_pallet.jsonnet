// The low wooden pallet a money stack stands on.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([1.5, 0.06, 1.0], p.wood, [0, 0.1, 0], 0.02),
  s.roundedBox([1.5, 0.07, 0.16], p.woodDark, [0, 0.035, -0.38], 0.02),
  s.roundedBox([1.5, 0.07, 0.16], p.woodDark, [0, 0.035, 0], 0.02),
  s.roundedBox([1.5, 0.07, 0.16], p.woodDark, [0, 0.035, 0.38], 0.02),
])
