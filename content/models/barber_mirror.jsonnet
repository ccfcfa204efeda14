// The barber's station on the wall: a tall mirror in a wooden frame over a small shelf with
// scissors, a comb and bottles of tonic. Its face looks towards +z.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.roundedBox([1.0, 1.3, 0.08], p.woodDark, [0, 1.35, 0], 0.04),
  s.box([0.86, 1.16, 0.02], '#BFE6F2', [0, 1.35, 0.045]),
  s.box([0.2, 1.0, 0.01], '#E6F6FB', [-0.2, 1.4, 0.056], [0, 0, 20]),
  s.roundedBox([1.1, 0.08, 0.35], p.wood, [0, 0.72, 0.15], 0.03),
  s.roundedBox([0.08, 0.68, 0.08], p.woodDark, [-0.45, 0.34, 0.25], 0.03),
  s.roundedBox([0.08, 0.68, 0.08], p.woodDark, [0.45, 0.34, 0.25], 0.03),
  s.cylinder(0.05, 0.2, p.green, [-0.35, 0.86, 0.15]),
  s.cylinder(0.05, 0.16, p.teal, [-0.22, 0.84, 0.18]),
  s.box([0.28, 0.02, 0.05], p.ink, [0.2, 0.77, 0.18]),
  s.box([0.04, 0.02, 0.2], '#C9CED6', [0.05, 0.77, 0.15], [0, 30, 0]),
  s.box([0.04, 0.02, 0.2], '#C9CED6', [0.1, 0.77, 0.15], [0, -30, 0]),
])
