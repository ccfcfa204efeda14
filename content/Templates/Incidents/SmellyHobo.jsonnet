// The smelly hobo: a green-tinged hobo whose smell stuns the hobos near it. The player picks
// it up by walking into its smell (it stops and the arrow turns to the showers) and carries
// it to the showers, which wash it away.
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
      { type: 'Tags', _tags: ['Tags/SmellyHobo'] },
      { type: 'CarryingObject', NextObjectPosition: 'Smelly Hobo/Top' },
      {
        type: 'PickUp',
        OnPickUp: [
          s.call('Smelly Hobo', 'StopMove', 'SmellyHoboActor'),
          s.call('Smelly Hobo', 'ArrowToShowers', 'SmellyHoboActor'),
        ],
      },
      {
        type: 'OnEnter_ExitActivator',
        DetectionType: 'trigger',
        CheckTags: [{ tags: ['Tags/Player'], OnActivate: [s.call('Smelly Hobo', 'Pick', 'PickUp', carried=true)] }],
      },
      { type: 'WorldText', text: '🤢', fontSize: 48, colour: p.green, offset: [0, 2.4, 0] },
    ],
    children+: [s.object('Top', position=[0, 0.5, 0])],
  },
}
