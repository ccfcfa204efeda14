// Steam of anger over a hobo kept waiting behind a fight.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';

{
  object: s.object('Anger', [
    { type: 'WorldText', text: '💢', fontSize: 56, colour: p.coral },
    { type: 'ParticleEmitter', colour: p.coral, endColour: p.white, count: 4, gravity: 1, playOnStart: true },
  ]),
}
