// The progression button on the left of the shelter's screen, under the tasks button: a round
// badge that opens the progression chain. A red mark tells that the next pad is affordable; a
// hand points at it until the first, free pad is taken.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'PlayerLeveling_Button';

{
  object: s.object(root, [
    ui.place([0, 0], [150, 150], [110, 970]),
    ui.panel(p.sun, radius=75, outline=p.white, outlineWidth=7),
    ui.button([]),
    {
      type: 'PlayerProgressionButtonController',
      button: root,
      exclamationMark: root + '/Mark',
      Tutorial: root + '/Hand',
    },
  ], [
    s.object('Icon', [ui.place([0.5, 0.5], [150, 110], [0, -10]), ui.label('💪', size=70)]),
    s.object('Caption', [
      ui.place([0.5, 1], [190, 54], [0, -6]),
      ui.label('Level', size=36, outline=p.ink, outlineWidth=4),
    ]),
    s.object('Mark', [
      ui.place([1, 0], [56, 56], [-14, 14]),
      ui.panel(p.coral, radius=28, outline=p.white, outlineWidth=4, catches=false),
    ], [
      s.object('Text', [ui.stretch(), ui.label('!', size=40, outline=p.ink, outlineWidth=3)]),
    ], active=false),
    s.object('Hand', [
      ui.place([1, 0.5], [110, 110], [60, 30]),
      ui.label('👈', size=84),
    ], active=false),
  ]),
}
