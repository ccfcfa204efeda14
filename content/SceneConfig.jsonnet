// The scene map: the shelters in the order their exits lead through them, and the boot scene.
local shelter(key, scene) = { SceneID: key, ScenePath: 'scenes/' + scene };

{
  type: 'SceneFeatureConfig',
  sceneMapping: [
    shelter('flophouse_1', 'FlopHouse1'),
    shelter('flophouse_2', 'FlopHouse2'),
  ],
  loadAppScene: 'scenes/LoadApp',
}
