// Two hobos brawling over food, with the taser pad between them. Standing on the pad tasers
// them; once it is full they calm down and walk out, and the group removes itself.
local s = import 'lib/scene.libsonnet';
local bots = import 'lib/bots.libsonnet';
local incidents = import 'lib/incidents.libsonnet';

local fighter(name, x) = bots.hobo(name) + {
  position: [x, 0, 0],
  rotation: [0, if x < 0 then 90 else -90, 0],
  // Inside the group the hobo's own path names its animator.
  components: [
    if c.type == 'BotMoveAnimation' then c { AnimationBody: 'Fight Group/' + name } else c
    for c in super.components
  ] + [
    { type: 'EventActor' },
    {
      type: 'TaserImpact',
      SkeletonPrefab: 'Templates/Incidents/Skeleton',
      SkeletonSpawnPoint: 'Fight Group/' + name,
      LightningParticlePrefab: 'Templates/Incidents/Lightning',
      SkinParentObject: 'Fight Group/' + name,
    },
  ],
};

{
  object: s.object('Fight Group', [
    {
      type: 'FoodFightController',
      Hobos: ['Fight Group/Brawler A', 'Fight Group/Brawler B'],
      OnFightEnd: [s.call('Fight Group', 'DestroyList', 'Destroyer')],
    },
    { type: 'Destroyer', ListToDestroy: ['Fight Group'] },
  ], [
    fighter('Brawler A', -0.7),
    fighter('Brawler B', 0.7),
    incidents.taserPad('Pad', 'Fight Group/Pad', [], [s.call('Fight Group', 'StartTaserImpact', 'FoodFightController')],
                       [s.call('Fight Group', 'EndTaserImpact', 'FoodFightController')], ticks=40, position=[0, 0, -1.4]),
  ]),
}
