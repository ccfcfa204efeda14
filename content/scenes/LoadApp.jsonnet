// The boot scene: a bright screen with a loading bar, while the shelter the player was last in
// loads behind it.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local loading = import 'lib/loading.libsonnet';

{
  objects: [
    s.object('Sun', [{ type: 'SceneLight', background: p.sun, shadowStrength: 0 }], rotation=[55, -35, 0]),
    s.object('Main Camera', [{ type: 'SceneCamera', fieldOfView: 38 }], position=[0, 10, -10], rotation=[45, 0, 0]),
    loading.bootCanvas(),
    s.object('Scene Changer', [{
      type: 'LoadAppSceneChanger',
      delay: 0.3,
      defaultSceneName: 'FlopHouse1',
      loadSlider: 'Loading Canvas/Load Slider',
    }]),
  ],
}
