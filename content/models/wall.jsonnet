local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
// A low wall one metre long; scaled along x by the scene.
s.model([
  s.roundedBox([1, 0.9, 0.3], p.wall, [0, 0.45, 0], 0.08),
  s.roundedBox([1.02, 0.12, 0.34], p.wallTrim, [0, 0.9, 0], 0.05),
])
