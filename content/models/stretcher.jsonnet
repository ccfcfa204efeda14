// A paramedics' stretcher: a padded board on two poles.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.7, 0.08, 2.0], p.white, [0, 0.72, 0], 0.04),
  s.roundedBox([0.06, 0.06, 2.5], p.coral, [-0.36, 0.7, 0], 0.03),
  s.roundedBox([0.06, 0.06, 2.5], p.coral, [0.36, 0.7, 0], 0.03),
])
