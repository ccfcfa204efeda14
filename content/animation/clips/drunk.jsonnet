// A wobbly walk: the body sways from side to side, steps uneven, arms loose.
local a = import 'animation/clip.libsonnet';
local L = 1.6;
a.clip('Drunk', L, channels={
  hips: a.channel(position=a.cycle(L, [[0.05, 0, 0], [0, 0.02, 0], [-0.05, 0, 0], [0, 0.02, 0]])),
  spine: a.channel(rotation=a.cycle(L, [[6, 0, -10], [8, 0, 0], [6, 0, 10], [8, 0, 0]])),
  head: a.channel(rotation=a.cycle(L, [[10, 0, 12], [4, 0, 0], [12, 0, -12], [4, 0, 0]])),
  leg_l: a.channel(rotation=a.cycle(L, [[-20, 0, 6], a.x(0), [15, 0, 2], a.x(0)])),
  leg_r: a.channel(rotation=a.cycle(L, [[15, 0, -2], a.x(0), [-20, 0, -6], a.x(0)])),
  shin_l: a.channel(rotation=a.cycle(L, [a.x(10), a.x(15), a.x(25), a.x(40)])),
  shin_r: a.channel(rotation=a.cycle(L, [a.x(25), a.x(40), a.x(10), a.x(15)])),
  arm_l: a.channel(rotation=a.cycle(L, [[10, 0, 15], [0, 0, 8], [-10, 0, 12], [0, 0, 8]])),
  arm_r: a.channel(rotation=a.cycle(L, [[-10, 0, -12], [0, 0, -8], [10, 0, -15], [0, 0, -8]])),
}, events=[[0, 'Footstep'], [0.8, 'Footstep']])
