// The shelter's level-up screens: one entry per star level, from the first (which never shows
// a popup) to the last of the star level model; each entry names its rewards model.
local s = import 'lib/scene.libsonnet';

{
  manager():: s.object('Level Up Screens', [{
    type: 'LevelUpUIManager',
    levelUpUiDataList: [
      { level: n, rewardsPopupModel: 'Configs/LevelUp/Level' + n, ByDefault: [] }
      for n in std.range(1, 16)
    ],
  }]),
}
