// Both arms thrown up in a V with a little jump. Turns apply about x first, then z about the
// parent, so once an arm is raised a negative z takes the left one outwards.
local a = import 'animation/clip.libsonnet';
local L = 1.0;
a.clip('Cheer', L, channels={
  root: a.channel(position=[[0, a.up(0)], [0.2, a.up(0)], [0.45, a.up(0.16)], [0.7, a.up(0)], [L, a.up(0)]]),
  leg_l: a.channel(rotation=[[0, a.x(-25)], [0.2, a.x(-25)], [0.45, a.x(0)], [0.7, a.x(-25)], [L, a.x(-25)]]),
  leg_r: a.channel(rotation=[[0, a.x(-25)], [0.2, a.x(-25)], [0.45, a.x(0)], [0.7, a.x(-25)], [L, a.x(-25)]]),
  shin_l: a.channel(rotation=[[0, a.x(45)], [0.2, a.x(45)], [0.45, a.x(5)], [0.7, a.x(45)], [L, a.x(45)]]),
  shin_r: a.channel(rotation=[[0, a.x(45)], [0.2, a.x(45)], [0.45, a.x(5)], [0.7, a.x(45)], [L, a.x(45)]]),
  hips: a.channel(position=[[0, a.up(-0.08)], [0.2, a.up(-0.08)], [0.45, a.up(0)], [0.7, a.up(-0.08)], [L, a.up(-0.08)]]),
  arm_l: a.channel(rotation=a.cycle(L, [[-160, 0, -35], [-170, 0, -25]])),
  arm_r: a.channel(rotation=a.cycle(L, [[-160, 0, 35], [-170, 0, 25]])),
  forearm_l: a.channel(rotation=a.cycle(L, [a.x(-10), a.x(-30)])),
  forearm_r: a.channel(rotation=a.cycle(L, [a.x(-10), a.x(-30)])),
  head: a.channel(rotation=a.hold(L, a.x(-15))),
}, events=[[0.45, 'Cheer']])
