// A scrappy brawl: fists up, alternating punches, shoulders twisting into each.
local a = import 'animation/clip.libsonnet';
local L = 0.8;
local guard = a.x(-110);
a.clip('Fight', L, channels={
  hips: a.channel(position=a.cycle(L, [a.up(-0.04), a.up(-0.02)])),
  spine: a.channel(rotation=a.cycle(L, [[8, 0, 0], [10, 18, 0], [8, 0, 0], [10, -18, 0]])),
  leg_l: a.channel(rotation=a.hold(L, a.x(-20))),
  leg_r: a.channel(rotation=a.hold(L, a.x(15))),
  shin_l: a.channel(rotation=a.hold(L, a.x(20))),
  shin_r: a.channel(rotation=a.hold(L, a.x(15))),
  arm_l: a.channel(rotation=a.cycle(L, [a.x(-50), a.x(-50), a.x(-50), a.x(-88)])),
  forearm_l: a.channel(rotation=a.cycle(L, [guard, guard, guard, a.x(-5)])),
  arm_r: a.channel(rotation=a.cycle(L, [a.x(-50), a.x(-88), a.x(-50), a.x(-50)])),
  forearm_r: a.channel(rotation=a.cycle(L, [guard, a.x(-5), guard, guard])),
}, events=[[0.2, 'Punch'], [0.6, 'Punch']])
