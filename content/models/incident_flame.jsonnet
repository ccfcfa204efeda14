// A toy flame: two rounded tongues of fire, orange round a yellow heart.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.part('Cone', [1, 1.4, 1], p.coral, [0, 0.7, 0], [0, 0, 0], radius=0.5),
  s.part('Cone', [1, 0.9, 1], p.sun, [0, 0.45, 0], [0, 0, 0], radius=0.3),
])
