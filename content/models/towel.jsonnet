// A folded bath towel: a soft slab with a darker band across it.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.5, 0.12, 0.34], p.floorShower, [0, 0.06, 0], 0.05),
  s.roundedBox([0.52, 0.125, 0.07], p.teal, [0, 0.062, 0.09], 0.03),
])
