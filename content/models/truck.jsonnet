// A small delivery truck with an open cargo bed: blue cab, wooden bed, four black wheels.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([1.6, 1.2, 1.2], '#3C78B4', [0, 0.9, 1.4], 0.12),
  s.roundedBox([1.2, 0.45, 0.05], p.sky, [0, 1.2, 2.0], 0.03),
  s.roundedBox([1.7, 0.15, 2.2], p.woodDark, [0, 0.5, -0.3], 0.03),
  s.box([0.08, 0.4, 2.2], p.wood, [0.81, 0.75, -0.3]),
  s.box([0.08, 0.4, 2.2], p.wood, [-0.81, 0.75, -0.3]),
  s.box([1.7, 0.4, 0.08], p.wood, [0, 0.75, -1.36]),
  s.cylinder(0.3, 0.2, '#222222', [0.85, 0.3, 1.3], [0, 0, 90]),
  s.cylinder(0.3, 0.2, '#222222', [-0.85, 0.3, 1.3], [0, 0, 90]),
  s.cylinder(0.3, 0.2, '#222222', [0.85, 0.3, -0.9], [0, 0, 90]),
  s.cylinder(0.3, 0.2, '#222222', [-0.85, 0.3, -0.9], [0, 0, 90]),
])
