// A box of pressed rubbish that can be stacked and carried to the truck.
local s = import 'lib/scene.libsonnet';
{
  object: s.object('Box', [
    s.meshRenderer('models/box'),
    { type: 'Tags', _tags: ['Tags/Box'] },
    { type: 'CarryingObject', NextObjectPosition: 'Box/Top' },
  ], [s.object('Top', position=[0, 0.31, 0])]),
}
