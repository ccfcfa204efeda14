// The offline-income popup: "Welcome back!", how long the player was away on a bar that fills
// towards the two-hour cap, and two offers side by side: the income for free, or a little more
// for a few gems. Taking either closes it.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'OfflineIncome_popup';
local panel = root + '/Panel';

local offer(name, x, colour, caption, button) = s.object(name, [
  ui.place([0.5, 0], [400, 470], [x, 560], pivot=[0.5, 0]),
  ui.panel(p.wall, radius=44, outline=colour, outlineWidth=7, catches=false),
], [
  s.object('Icon', [ui.place([0.5, 0], [160, 130], [0, 30], pivot=[0.5, 0]), ui.label('💵', size=100)]),
  s.object('Amount', [ui.place([0.5, 0], [360, 90], [0, 170], pivot=[0.5, 0]), ui.label('0', size=72, outline=p.ink, outlineWidth=6)]),
  s.object('Caption', [ui.place([0.5, 0], [360, 60], [0, 260], pivot=[0.5, 0]), ui.label(caption, size=36, colour=p.woodDark)]),
  s.object('Button', [
    ui.place([0.5, 1], [340, 120], [0, -30], pivot=[0.5, 1]),
    ui.panel(colour, radius=50, outline=p.white, outlineWidth=6),
    ui.button([]),
  ], [s.object('Text', [ui.stretch(), ui.label(button, size=50, outline=p.ink, outlineWidth=5)])]),
]);

{
  object: s.object(root, [
    ui.stretch(),
    { type: 'CanvasGroup' },
    ui.panel('#3B2A2099'),
    {
      type: 'OfflineIncomeController',
      IncomeMainText: panel + '/Free/Amount',
      IncomeByGemsText: panel + '/Gems/Amount',
      TimeText: panel + '/Away/Time',
      GetMainButton: panel + '/Free/Button',
      GetByGemsButton: panel + '/Gems/Button',
      TimeSlider: panel + '/Away/Bar',
    },
  ], [
    s.object('Panel', [
      ui.place([0.5, 0.5], [960, 1140], [0, 110]),
      ui.panel(p.cream, radius=56, outline=p.wallTrim, outlineWidth=8),
    ], [
      s.object('Title', [ui.place([0.5, 0], [800, 100], [0, 70]), ui.label('Welcome back!', size=76, outline=p.ink, outlineWidth=5)]),
      s.object('Message', [ui.place([0.5, 0], [820, 70], [0, 160]), ui.label('Your shelter earned while you were away', size=40, colour=p.woodDark, wrap=true)]),
      s.object('Away', [ui.place([0.5, 0], [820, 230], [0, 250], pivot=[0.5, 0]), ui.panel(p.sand, radius=40, catches=false)], [
        s.object('Clock', [ui.place([0, 0], [100, 100], [70, 60]), ui.label('⏰', size=72)]),
        s.object('Time', [ui.place([0, 0], [560, 90], [140, 20], pivot=[0, 0]), ui.label('0m', size=64, colour=p.ink) + { horizontal: 'start' }]),
        s.object('Bar', [
          ui.place([0.5, 1], [720, 52], [0, -34], pivot=[0.5, 1]),
          { type: 'Slider', interactable: false, fillRect: panel + '/Away/Bar/Fill Area/Fill' },
        ], [
          s.object('Background', [ui.stretch(), ui.panel(p.cream, radius=26, outline=p.woodDark, outlineWidth=4, catches=false)]),
          s.object('Fill Area', [ui.stretch(7)], [
            s.object('Fill', [{ type: 'RectTransform', anchorMin: [0, 0], anchorMax: [0, 1], sizeDelta: [0, 0] }, ui.panel(p.sun, radius=20, catches=false)]),
          ]),
          s.object('Limit', [ui.place([1, 0.5], [120, 52], [-70, 0]), ui.label('2h', size=34, colour=p.woodDark)]),
        ]),
      ]),
      offer('Free', -215, p.green, 'for free', 'Take'),
      offer('Gems', 215, p.teal, '+10% for 3 💎', 'Take 💎3'),
    ]),
  ]),
}
