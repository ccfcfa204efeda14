// The rim under a pad's disc.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.cylinder(1.28, 0.04, p.teal, [0, 0.02, 0]),
])
