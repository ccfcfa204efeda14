local a = import 'animation/clip.libsonnet';
local L = 2.4;
a.clip('Idle', L, channels={
  spine: a.channel(rotation=a.cycle(L, [a.x(0), a.x(2)]), scale=a.cycle(L, [[1, 1, 1], [1.03, 1.01, 1.04]])),
  head: a.channel(rotation=a.cycle(L, [a.x(0), a.x(-2), a.y(3), a.x(-1)])),
  arm_l: a.channel(rotation=a.cycle(L, [a.z(4), a.z(6)])),
  arm_r: a.channel(rotation=a.cycle(L, [a.z(-4), a.z(-6)])),
  forearm_l: a.channel(rotation=a.hold(L, a.x(-8))),
  forearm_r: a.channel(rotation=a.hold(L, a.x(-8))),
})
