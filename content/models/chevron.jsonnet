// An arrow head lying on the floor, pointing along +Z: the icon of a pad that leads somewhere.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([0.9, 0.05, 0.22], p.white, [-0.28, 0, 0.05], 0.04, [0, -45, 0]),
  s.roundedBox([0.9, 0.05, 0.22], p.white, [0.28, 0, 0.05], 0.04, [0, 45, 0]),
])
