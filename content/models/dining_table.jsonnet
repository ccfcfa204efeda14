// A round dining table with a plate of soup, a spoon and a cup on it; the stool that goes with
// it is a model of its own, so that a visitor can sit where the stool stands.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.cylinder(0.55, 0.06, p.wood, [0, 0.72, 0]),
  s.cylinder(0.07, 0.7, p.woodDark, [0, 0.35, 0]),
  s.cylinder(0.3, 0.04, p.woodDark, [0, 0.02, 0]),
  // The plate, with soup in it, on the side a sitter at +z eats from.
  s.cylinder(0.2, 0.03, p.white, [0, 0.77, 0.22]),
  s.cylinder(0.15, 0.02, p.coral, [0, 0.79, 0.22]),
  s.box([0.04, 0.02, 0.22], p.sand, [0.26, 0.77, 0.22]),
  s.cylinder(0.07, 0.12, p.teal, [-0.25, 0.81, -0.1]),
  s.cylinder(0.09, 0.02, p.white, [0.2, 0.76, -0.25]),
])
