// A hot meal on a tray: a bowl of orange soup with a slice of bread and a spoon beside it.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.44, 0.035, 0.32], p.teal, [0, 0.018, 0], 0.03),
  s.cylinder(0.11, 0.075, p.white, [-0.06, 0.07, 0]),
  s.cylinder(0.092, 0.012, p.coral, [-0.06, 0.106, 0]),
  s.roundedBox([0.11, 0.04, 0.09], p.sun, [0.14, 0.055, -0.05], 0.02),
  s.roundedBox([0.025, 0.012, 0.16], p.cream, [0.14, 0.041, 0.08], 0.005),
])
