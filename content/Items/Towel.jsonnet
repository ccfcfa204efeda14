// A towel that can be stacked and carried: the next towel on a pile sits on its top.
local s = import 'lib/scene.libsonnet';
{
  object: s.object('Towel', [
    s.meshRenderer('models/towel'),
    { type: 'Tags', _tags: ['Tags/Towel'] },
    { type: 'CarryingObject', NextObjectPosition: 'Towel/Top' },
  ], [s.object('Top', position=[0, 0.13, 0])]),
}
