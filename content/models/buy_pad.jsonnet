// The frame of a buy pad: a low rounded rim around the square that fills as it is paid.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([2.2, 0.08, 0.22], p.white, [0, 0.04, 0.99], 0.04),
  s.roundedBox([2.2, 0.08, 0.22], p.white, [0, 0.04, -0.99], 0.04),
  s.roundedBox([0.22, 0.08, 1.76], p.white, [0.99, 0.04, 0], 0.04),
  s.roundedBox([0.22, 0.08, 1.76], p.white, [-0.99, 0.04, 0], 0.04),
  // A dollar badge at the front edge, so the pad reads as a place to pay.
  s.cylinder(0.2, 0.1, p.sun, [0, 0.05, -1.22]),
])
