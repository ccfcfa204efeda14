// A piece of trash thrown out of the can: while in the air it stuns the hobos it touches.
// Once it lands it no longer stuns, and lies where it fell until the player walks over it,
// which sweeps it away.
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
    { type: 'Destroyer', ListToDestroy: ['Trash'] },
  ], [
    // The sweep: a box, so that the smell radius the incident sets leaves it alone.
    s.object('Sweep', [
      s.boxCollider([1, 1, 1], [0, 0.5, 0], trigger=true),
      {
        type: 'OnEnter_ExitActivator',
        DetectionType: 'trigger',
        CheckTags: [{ tags: ['Tags/Player'], OnActivate: [s.call('Trash', 'DestroyList', 'Destroyer')] }],
      },
    ]),
  ]),
}
