// A tied bin bag of rubbish: a round dark sack with a knot on top.
local s = import 'lib/scene.libsonnet';
s.model([
  s.sphere(0.22, '#4A5A52', [0, 0.2, 0]),
  s.cylinder(0.07, 0.1, '#3A4740', [0, 0.42, 0]),
  s.sphere(0.06, '#3A4740', [0, 0.49, 0]),
])
