// A piece of trash thrown out of the can: while in the air it stuns the hobos it touches.
// Once it lands it no longer stuns, and lies where it fell.
local s = import 'lib/scene.libsonnet';

{
  object: s.object('Trash', [
    s.meshRenderer('models/incident_trash'),
    s.sphereCollider(4, trigger=true),
    { type: 'StunEffect', StunActivator: 'Templates/Incidents/StunPad' },
    {
      type: 'CollisionActivator',
      DetectionType: 'trigger',
      CheckTags: ['Tags/Hobo'],
      onEnter: [s.call('Trash', 'StunOther', 'StunEffect', carried=true)],
    },
  ]),
}
