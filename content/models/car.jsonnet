// The pandemic's ambulance: a boxy white van with a red stripe and a blue light.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([1.8, 1.4, 3.4], p.white, [0, 0.9, 0], 0.25),
  s.roundedBox([1.84, 0.2, 3.44], p.coral, [0, 0.9, 0], 0.08),
  s.roundedBox([1.6, 0.5, 0.1], p.sky, [0, 1.25, 1.72], 0.06),
  s.cylinder(0.3, 0.35, p.ink, [-0.8, 0.3, 1.1], [0, 0, 90]),
  s.cylinder(0.3, 0.35, p.ink, [0.8, 0.3, 1.1], [0, 0, 90]),
  s.cylinder(0.3, 0.35, p.ink, [-0.8, 0.3, -1.1], [0, 0, 90]),
  s.cylinder(0.3, 0.35, p.ink, [0.8, 0.3, -1.1], [0, 0, 90]),
  s.roundedBox([0.4, 0.18, 0.3], p.teal, [0, 1.7, 0.6], 0.06),
])
