// Bouncing on the knees, hips swaying, arms pumping up in turn.
local a = import 'animation/clip.libsonnet';
local L = 1.0;
a.clip('Dance', L, channels={
  hips: a.channel(position=a.cycle(L, [[0.04, -0.05, 0], [0, 0, 0], [-0.04, -0.05, 0], [0, 0, 0]])),
  spine: a.channel(rotation=a.cycle(L, [a.z(-6), a.z(0), a.z(6), a.z(0)])),
  head: a.channel(rotation=a.cycle(L, [a.z(8), a.x(-5), a.z(-8), a.x(-5)])),
  leg_l: a.channel(rotation=a.cycle(L, [a.x(-20), a.x(0), a.x(-20), a.x(0)])),
  leg_r: a.channel(rotation=a.cycle(L, [a.x(-20), a.x(0), a.x(-20), a.x(0)])),
  shin_l: a.channel(rotation=a.cycle(L, [a.x(35), a.x(0), a.x(35), a.x(0)])),
  shin_r: a.channel(rotation=a.cycle(L, [a.x(35), a.x(0), a.x(35), a.x(0)])),
  arm_l: a.channel(rotation=a.cycle(L, [[-160, 0, -15], [-40, 0, 20]])),
  arm_r: a.channel(rotation=a.cycle(L, [[-40, 0, -20], [-160, 0, 15]])),
  forearm_l: a.channel(rotation=a.cycle(L, [a.x(-20), a.x(-90)])),
  forearm_r: a.channel(rotation=a.cycle(L, [a.x(-90), a.x(-20)])),
}, events=[[0, 'Beat'], [0.5, 'Beat']])
