// A square of floor one unit wide, scaled and tinted into the floor of an area.
local s = import 'lib/scene.libsonnet';
s.model([s.roundedBox([1, 0.04, 1], '#FFFFFF', [0, 0.02, 0], 0.02)])
