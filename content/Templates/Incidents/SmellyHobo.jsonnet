// The smelly hobo: a green-tinged hobo whose smell stuns the hobos near it. The player picks
// it up (it stops and the arrow turns to the showers) and the showers wash it away.
local s = import 'lib/scene.libsonnet';
local bots = import 'lib/bots.libsonnet';
local p = import 'lib/palette.libsonnet';

{
  object: bots.hobo('Smelly Hobo') + {
    components+: [
      s.sphereCollider(2.5, trigger=true),
      { type: 'StunEffect' },
      {
        type: 'CollisionActivator',
        DetectionType: 'trigger',
        CheckTags: ['Tags/Hobo'],
        onEnter: [s.call('Smelly Hobo', 'StunOther', 'StunEffect', carried=true)],
      },
      { type: 'SmellyHoboActor' },
      { type: 'WorldText', text: '🤢', fontSize: 48, colour: p.green, offset: [0, 2.4, 0] },
    ],
  },
}
