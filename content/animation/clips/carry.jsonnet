// Arms held out in front under a stack; played on the upper-body layer over any walk.
local a = import 'animation/clip.libsonnet';
local L = 1.0;
a.clip('Carry', L, channels={
  arm_l: a.channel(rotation=a.cycle(L, [[-72, 0, -6], [-75, 0, -6]])),
  arm_r: a.channel(rotation=a.cycle(L, [[-72, 0, 6], [-75, 0, 6]])),
  forearm_l: a.channel(rotation=a.hold(L, [-25, 0, -10])),
  forearm_r: a.channel(rotation=a.hold(L, [-25, 0, 10])),
})
