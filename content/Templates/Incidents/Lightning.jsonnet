// Sparks crackling round a tasered hobo's head.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';

{
  object: s.object('Lightning', [
    { type: 'ParticleEmitter', colour: p.sky, endColour: p.white, count: 10, speed: 2, gravity: 0, lifetime: 0.4, playOnStart: true },
  ]),
}
