// The daily tasks button in the right-hand column, under the shop and gifts buttons: a round
// badge that opens the task table. The column keeps the left of the screen, where the level bar
// sits, clear, and stays beside the hint cards rather than over them. A red mark tells of a task
// finished since it was last opened; a bouncing hand points at it until the table was first
// opened in this shelter.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'DailyTaskButton';

{
  object: s.object(root, [
    ui.place([1, 0], [124, 124], [-14, 650], pivot=[1, 0]),
    ui.panel(p.teal, radius=62, outline=p.white, outlineWidth=6),
    ui.button([]),
    {
      type: 'DailyTasksButtonController',
      dailyTasksButton: root,
      exclamationMark: root + '/Mark',
      tutorialHand: root + '/Hand',
      tutorialBg: root + '/Glow',
    },
  ], [
    s.object('Glow', [
      ui.place([0.5, 0.5], [164, 164]),
      ui.panel('#FFD16677', radius=82, catches=false),
    ], active=false),
    s.object('Icon', [ui.place([0.5, 0.5], [124, 76], [0, -12]), ui.label('📋', size=56)]),
    s.object('Caption', [
      ui.place([0.5, 1], [140, 48], [0, -16]),
      ui.label('Tasks', size=34, outline=p.ink, outlineWidth=4),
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
