// A gold coin lying flat.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([s.cylinder(0.14, 0.04, p.sun, [0, 0.02, 0])])
