// A concert ticket: a thin golden card with a stub.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.42, 0.04, 0.24], p.sun, [0, 0.02, 0], 0.02),
  s.roundedBox([0.08, 0.045, 0.24], p.coral, [0.15, 0.022, 0], 0.01),
])
