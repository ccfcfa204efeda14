// Stunned by a shock: limbs flung out and shaking fast.
local a = import 'animation/clip.libsonnet';
local L = 0.24;
a.clip('Electrocut', L, channels={
  spine: a.channel(rotation=a.cycle(L, [[-10, 4, 3], [-6, -4, -3], [-12, 2, -2]]), interpolation='linear'),
  head: a.channel(rotation=a.cycle(L, [[-20, 10, 0], [-10, -10, 5], [-25, 0, -5]]), interpolation='linear'),
  arm_l: a.channel(rotation=a.cycle(L, [[-20, 0, 70], [-5, 0, 85], [-25, 0, 75]]), interpolation='linear'),
  arm_r: a.channel(rotation=a.cycle(L, [[-5, 0, -80], [-20, 0, -70], [-10, 0, -88]]), interpolation='linear'),
  forearm_l: a.channel(rotation=a.cycle(L, [a.x(-40), a.x(-10), a.x(-30)]), interpolation='linear'),
  forearm_r: a.channel(rotation=a.cycle(L, [a.x(-10), a.x(-35), a.x(-20)]), interpolation='linear'),
  leg_l: a.channel(rotation=a.cycle(L, [a.z(8), a.z(14), a.z(10)]), interpolation='linear'),
  leg_r: a.channel(rotation=a.cycle(L, [a.z(-14), a.z(-8), a.z(-12)]), interpolation='linear'),
  hips: a.channel(position=a.cycle(L, [a.up(0.01), a.up(-0.01), a.up(0.02)]), interpolation='linear'),
}, events=[[0, 'Zap']])
