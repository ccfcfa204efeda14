// A crumpled bag of rubbish with a fly-away peel on top.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.sphere(0.28, p.green, [0, 0.25, 0]),
  s.roundedBox([0.25, 0.05, 0.1], p.sun, [0.08, 0.5, 0], 0.02, [0, 0, 30]),
])
