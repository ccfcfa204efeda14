// Bundles of banknotes piled up where money waits to be collected.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.box([0.5, 0.12, 0.28], p.green, [x * 0.55, 0.06 + y * 0.12, 0])
  for x in [-1, 0, 1]
  for y in [0, 1, 2]
] + [s.box([0.52, 0.125, 0.08], p.sun, [x * 0.55, 0.06 + y * 0.12, 0]) for x in [-1, 0, 1] for y in [0, 1, 2]])
