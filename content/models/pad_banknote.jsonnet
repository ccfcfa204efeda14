// A banknote on its way from the player into a buy pad.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([
  s.box([0.42, 0.03, 0.22], p.green, [0, 0, 0]),
  s.box([0.12, 0.035, 0.12], '#A8E0A0', [0, 0, 0]),
])
