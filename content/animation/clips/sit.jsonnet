// Seated on something knee-high, hands resting on the lap, breathing.
local a = import 'animation/clip.libsonnet';
local L = 2.4;
a.clip('Sit', L, channels={
  hips: a.channel(position=a.hold(L, [0, -0.38, -0.05])),
  spine: a.channel(rotation=a.cycle(L, [a.x(-3), a.x(-1)]), scale=a.cycle(L, [[1, 1, 1], [1.03, 1.01, 1.04]])),
  leg_l: a.channel(rotation=a.hold(L, [-88, 0, 4])),
  leg_r: a.channel(rotation=a.hold(L, [-88, 0, -4])),
  shin_l: a.channel(rotation=a.hold(L, a.x(88))),
  shin_r: a.channel(rotation=a.hold(L, a.x(88))),
  arm_l: a.channel(rotation=a.hold(L, a.x(-18))),
  arm_r: a.channel(rotation=a.hold(L, a.x(-18))),
  forearm_l: a.channel(rotation=a.hold(L, [-50, 0, -10])),
  forearm_r: a.channel(rotation=a.hold(L, [-50, 0, 10])),
})
