local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([16, 0.3, 24], p.floorWarm, [0, -0.15, 0], 0.12),
  // Tiles of a slightly lighter tone, a checker that reads as a floor from above.
] + [
  s.box([1.9, 0.02, 1.9], p.sand, [-7 + 2 * x, 0.01, -11 + 2 * z])
  for x in std.range(0, 7)
  for z in std.range(0, 11)
  if (x + z) % 2 == 0
])
