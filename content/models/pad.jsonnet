// A round pad on the floor: a pale disc that takes the fill colour as it fills, on a darker
// rim that shows where it ends.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.cylinder(1.1, 0.05, p.cream, [0, 0.035, 0]),
])
