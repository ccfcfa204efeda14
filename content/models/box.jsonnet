// A cardboard box of pressed rubbish, taped across the top.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.42, 0.3, 0.42], '#C8955E', [0, 0.15, 0], 0.03),
  s.box([0.43, 0.02, 0.1], p.sand, [0, 0.305, 0]),
])
