// The tutorial's pointer: a bright arrow that floats over where the player should go.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.part('Cone', [1, 0.6, 1], p.coral, [0, 0.6, 0], [180, 0, 0], radius=0.42),
  s.cylinder(0.15, 0.7, p.coral, [0, 1.25, 0]),
  s.sphere(0.17, p.sun, [0, 1.62, 0]),
])
