// Scrubbing the head and back with both hands, head tipped back under the water.
local a = import 'animation/clip.libsonnet';
local L = 1.0;
a.clip('Shower', L, channels={
  head: a.channel(rotation=a.cycle(L, [a.x(-12), [-8, 8, 0], a.x(-12), [-8, -8, 0]])),
  spine: a.channel(rotation=a.cycle(L, [a.z(3), a.z(-3)])),
  arm_l: a.channel(rotation=a.cycle(L, [[-165, 0, 25], [-155, 0, 35]])),
  arm_r: a.channel(rotation=a.cycle(L, [[-155, 0, -35], [-165, 0, -25]])),
  forearm_l: a.channel(rotation=a.cycle(L, [a.x(-70), a.x(-95)])),
  forearm_r: a.channel(rotation=a.cycle(L, [a.x(-95), a.x(-70)])),
}, events=[[0, 'Scrub']])
