// The daily tasks button on the left of the shelter's screen, under the hint card: a round
// badge that opens the task table. A red mark tells of a task finished since it was last
// opened; a bouncing hand points at it until the table was first opened in this shelter.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'DailyTaskButton';

{
  object: s.object(root, [
    ui.place([0, 0], [150, 150], [110, 790]),
    ui.panel(p.teal, radius=75, outline=p.white, outlineWidth=7),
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
      ui.place([0.5, 0.5], [196, 196]),
      ui.panel('#FFD16677', radius=98, catches=false),
    ], active=false),
    s.object('Icon', [ui.place([0.5, 0.5], [150, 110], [0, -10]), ui.label('📋', size=70)]),
    s.object('Caption', [
      ui.place([0.5, 1], [190, 54], [0, -6]),
      ui.label('Tasks', size=36, outline=p.ink, outlineWidth=4),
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
