// A kick scooter standing on its two wheels: a low deck, a tall handlebar post with grips.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.26, 0.06, 0.8], p.coral, [0, 0.16, 0], radius=0.03),
  s.cylinder(0.13, 0.07, p.ink, [0, 0.13, 0.38], [0, 0, 90]),
  s.cylinder(0.13, 0.07, p.ink, [0, 0.13, -0.38], [0, 0, 90]),
  s.cylinder(0.035, 0.95, p.white, [0, 0.62, 0.38]),
  s.roundedBox([0.5, 0.06, 0.06], p.ink, [0, 1.08, 0.38], radius=0.03),
])
