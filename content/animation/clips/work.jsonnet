// Bent over a surface, wiping it in wide strokes with the right hand.
local a = import 'animation/clip.libsonnet';
local L = 1.2;
a.clip('Work', L, channels={
  spine: a.channel(rotation=a.cycle(L, [[18, 6, 0], [18, -6, 0]])),
  head: a.channel(rotation=a.hold(L, a.x(10))),
  arm_r: a.channel(rotation=a.cycle(L, [[-65, 0, 20], [-70, 0, -15]])),
  forearm_r: a.channel(rotation=a.cycle(L, [a.x(-25), a.x(-40)])),
  arm_l: a.channel(rotation=a.hold(L, [-30, 0, 10])),
  forearm_l: a.channel(rotation=a.hold(L, a.x(-60))),
  leg_l: a.channel(rotation=a.hold(L, a.x(-8))),
  leg_r: a.channel(rotation=a.hold(L, a.x(6))),
}, events=[[0, 'Wipe'], [0.6, 'Wipe']])
