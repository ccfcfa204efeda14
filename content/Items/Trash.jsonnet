// A bag of rubbish that can be stacked and carried to the recycler.
local s = import 'lib/scene.libsonnet';
{
  object: s.object('Trash', [
    s.meshRenderer('models/trash_bag'),
    { type: 'Tags', _tags: ['Tags/Trash'] },
    { type: 'CarryingObject', NextObjectPosition: 'Trash/Top' },
  ], [s.object('Top', position=[0, 0.4, 0])]),
}
