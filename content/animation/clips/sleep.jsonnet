// Lying on the back, face up, the head towards -z of the standing pose; slow breathing.
local a = import 'animation/clip.libsonnet';
local L = 4.0;
a.clip('Sleep', L, channels={
  root: a.channel(rotation=a.hold(L, a.x(-90)), position=a.hold(L, a.up(0.14))),
  spine: a.channel(scale=a.cycle(L, [[1, 1, 1], [1.04, 1.0, 1.06]])),
  head: a.channel(rotation=a.cycle(L, [a.y(15), a.y(18)])),
  arm_l: a.channel(rotation=a.hold(L, a.z(8))),
  arm_r: a.channel(rotation=a.hold(L, a.z(-8))),
  leg_l: a.channel(rotation=a.hold(L, a.z(3))),
  leg_r: a.channel(rotation=a.hold(L, [-10, 0, -3])),
  shin_r: a.channel(rotation=a.hold(L, a.x(15))),
})
