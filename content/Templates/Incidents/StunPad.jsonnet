// The pad under a hobo stunned by a smell: it fills by itself over a minute, faster while the
// player stands on it, and frees the hobo when full.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local pads = import 'lib/pads.libsonnet';

{
  object: s.object('Stun Pad', [], [
    pads.fillPad('Pad', 'Stun Pad/Pad', [s.call('Stun Pad', 'DestroyList', 'Destroyer')], ticks=600,
                 tickSeconds=0.01, fillColour=p.green) + {
      components+: [{ type: 'HealController' }],
    },
    s.object('Dizzy', [{ type: 'WorldText', text: '💫', fontSize: 44, colour: p.white, offset: [0, 2.2, 0] }]),
  ]) + { components+: [{ type: 'Destroyer', ListToDestroy: ['Stun Pad'] }] },
}
