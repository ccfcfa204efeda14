// The progression button at the foot of the right-hand column, under the tasks button: a round
// badge that opens the progression chain. A red mark tells that the next pad is affordable; a
// hand points at it until the first, free pad is taken.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'PlayerLeveling_Button';

{
  object: s.object(root, [
    ui.place([1, 0], [124, 124], [-14, 810], pivot=[1, 0]),
    ui.panel(p.sun, radius=62, outline=p.white, outlineWidth=6),
    ui.button([]),
    {
      type: 'PlayerProgressionButtonController',
      button: root,
      exclamationMark: root + '/Mark',
      Tutorial: root + '/Hand',
    },
  ], [
    s.object('Icon', [ui.place([0.5, 0.5], [124, 76], [0, -12]), ui.label('💪', size=56)]),
    s.object('Caption', [
      ui.place([0.5, 1], [140, 48], [0, -16]),
      ui.label('Level', size=34, outline=p.ink, outlineWidth=4),
    ]),
    s.object('Mark', [
      ui.place([1, 0], [50, 50], [-8, 8]),
      ui.panel(p.coral, radius=25, outline=p.white, outlineWidth=4, catches=false),
    ], [
      s.object('Text', [ui.stretch(), ui.label('!', size=40, outline=p.ink, outlineWidth=3)]),
    ], active=false),
    s.object('Hand', [
      // Pointing up at the button from its lower corner, clear of the cards beside the column.
      ui.place([0, 1], [84, 84], [30, 4]),
      ui.label('👆', size=64),
    ], active=false),
  ]),
}
