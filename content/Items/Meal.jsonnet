// A meal on its tray that can be stacked and carried: the next tray sits on the bowl's rim.
local s = import 'lib/scene.libsonnet';
{
  object: s.object('Meal', [
    s.meshRenderer('models/meal'),
    { type: 'Tags', _tags: ['Tags/Meal'] },
    { type: 'CarryingObject', NextObjectPosition: 'Meal/Top' },
  ], [s.object('Top', position=[0, 0.12, 0])]),
}
