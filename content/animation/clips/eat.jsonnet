// A bowl held in the left hand, the right bringing a spoon up to the mouth.
local a = import 'animation/clip.libsonnet';
local L = 1.6;
a.clip('Eat', L, channels={
  head: a.channel(rotation=a.cycle(L, [a.x(12), a.x(12), a.x(4), a.x(12)])),
  arm_l: a.channel(rotation=a.hold(L, [-35, 0, -8])),
  forearm_l: a.channel(rotation=a.hold(L, [-70, 0, -15])),
  arm_r: a.channel(rotation=a.cycle(L, [[-30, 0, 8], [-35, 0, 8], [-45, 0, 12], [-35, 0, 8]])),
  forearm_r: a.channel(rotation=a.cycle(L, [a.x(-60), a.x(-80), a.x(-125), a.x(-80)])),
}, events=[[0.8, 'Bite']])
