// Dirt left after a use: a few brown puddles and crumbs on the floor.
local s = import 'lib/scene.libsonnet';
local stain = '#8A6A45';
s.model([
  s.cylinder(0.35, 0.02, stain, [0, 0.01, 0]),
  s.cylinder(0.22, 0.02, stain, [0.38, 0.012, 0.18]),
  s.cylinder(0.15, 0.02, stain, [-0.3, 0.014, 0.3]),
  s.sphere(0.05, '#6B4F32', [0.1, 0.03, -0.3]),
  s.sphere(0.04, '#6B4F32', [-0.25, 0.03, -0.15]),
])
