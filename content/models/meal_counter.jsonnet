// The kitchen's meal counter by the door: a low wooden cabinet with a pale top where meals are
// set out, and a coral band along its front. The front faces +z.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([1.0, 0.8, 0.6], p.wood, [0, 0.4, 0], 0.05),
  s.roundedBox([1.06, 0.06, 0.66], p.cream, [0, 0.82, 0], 0.03),
  s.box([0.9, 0.1, 0.02], p.coral, [0, 0.6, 0.31]),
])
