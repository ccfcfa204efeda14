// A medicine box with a white cross, tinted by its kind.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.36, 0.22, 0.26], p.white, [0, 0.11, 0], 0.05),
  s.roundedBox([0.2, 0.04, 0.06], p.coral, [0, 0.23, 0], 0.015),
  s.roundedBox([0.06, 0.04, 0.2], p.coral, [0, 0.23, 0], 0.015),
])
