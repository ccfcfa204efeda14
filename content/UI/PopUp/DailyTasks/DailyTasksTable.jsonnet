// The daily task table: the screen dims behind a tall rounded panel that lists the day's tasks
// (up to five rows), the time until a new set is drawn, a place for each task of the set that is
// marked when the task is finished, and the gem bonus for finishing them all. Each row shows its
// task, its token reward and a bar of its progress; a finished task offers a green Claim, a
// claimed one turns blue with a tick. The claim buttons live only inside the looks that may claim
// ("Done" in a row, "Active" for the bonus).
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'DailyTasksTable';
local panel = root + '/Panel';
local row = panel + '/Quests/Row';
local bonus = panel + '/Bonus';

local fill(name, colour, active) = s.object(name, [
  { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [0, 1], sizeDelta: [0, 0] },
  ui.panel(colour, radius=18, catches=false),
], active=active);

// The controllers bind the claim buttons themselves.
local claimButton(name) = s.object(name, [
  ui.stretch(),
  ui.panel(p.green, radius=40, outline=p.white, outlineWidth=5),
  ui.button([]),
], [
  s.object('Text', [ui.stretch(), ui.label('Claim', size=44, outline=p.ink, outlineWidth=4)]),
]);

local taskRow = s.object('Row', [
  ui.place([0.5, 0], [880, 160]),
  ui.panel(p.wall, radius=36, outline=p.sand, outlineWidth=5),
  {
    type: 'DailyTaskStripController',
    questTitle: row + '/Title',
    rewardAmount: row + '/Reward/Amount',
    sliderText: row + '/Bar/Text',
    rewardAmountSlider: row + '/Bar',
    claimButton: row + '/States/Done/Claim',
    buttonStates: row + '/States',
    fillGreen: row + '/Bar/Fill Area/Green',
    fillYellow: row + '/Bar/Fill Area/Yellow',
    fillBlue: row + '/Bar/Fill Area/Blue',
    inActiveColor: '#8A7B70',
  },
], [
  s.object('Title', [
    ui.place([0, 0], [520, 72], [34, 14], pivot=[0, 0]),
    ui.label('Task', size=42, colour=p.ink, wrap=true) + { horizontal: 'start', autoSize: true },
  ]),
  s.object('Bar', [
    ui.place([0, 1], [470, 46], [34, -22], pivot=[0, 1]),
    { type: 'Slider', interactable: false, fillRect: row + '/Bar/Fill Area/Yellow' },
  ], [
    s.object('Background', [ui.stretch(), ui.panel(p.cream, radius=24, outline=p.woodDark, outlineWidth=4, catches=false)]),
    s.object('Fill Area', [ui.stretch(6)], [
      fill('Yellow', p.sun, true),
      fill('Green', p.green, false),
      fill('Blue', p.teal, false),
    ]),
    s.object('Text', [ui.stretch(), ui.label('0/0', size=34, colour=p.ink, outline=p.white, outlineWidth=3)]),
  ]),
  s.object('Reward', [
    ui.place([1, 0.5], [130, 120], [-290, 0]),
    ui.panel(p.cream, radius=30, catches=false),
  ], [
    s.object('Icon', [ui.place([0.5, 0], [120, 64], [0, 34]), ui.label('🪙', size=50)]),
    s.object('Amount', [ui.place([0.5, 1], [120, 54], [0, -28]), ui.label('1', size=44, colour=p.ink, outline=p.white, outlineWidth=3)]),
  ]),
  s.object('States', [
    ui.place([1, 0.5], [190, 96], [-120, 0]),
    { type: 'UIStateController', states: [row + '/States/InProgress', row + '/States/Done', row + '/States/Claimed'] },
  ], [
    s.object('InProgress', [ui.stretch(), ui.panel(p.sand, radius=40, catches=false)], [
      s.object('Text', [ui.stretch(), ui.label('…', size=50, colour=p.woodDark)]),
    ]),
    s.object('Done', [ui.stretch()], [
      claimButton('Claim'),
    ], active=false),
    s.object('Claimed', [ui.stretch(), ui.panel(p.teal, radius=40, catches=false)], [
      s.object('Tick', [ui.stretch(), ui.label('✔', size=56, outline=p.ink, outlineWidth=3)]),
    ], active=false),
  ]),
], active=false);

local marker(k) = s.object('Marker ' + k, [
  ui.place([0, 0.5], [64, 64], [40 + 84 * k, 0]),
  ui.panel(p.cream, radius=32, outline=p.woodDark, outlineWidth=4, catches=false),
], [
  s.object('On', [ui.stretch(6), ui.panel(p.green, radius=26, catches=false)], [
    s.object('Tick', [ui.stretch(), ui.label('✔', size=34, outline=p.ink, outlineWidth=2)]),
  ], active=false),
]);

{
  object: s.object(root, [
    ui.stretch(),
    { type: 'CanvasGroup' },
    // The dimmed backdrop takes the taps, so nothing behind the table reacts while it is open.
    ui.panel('#3B2A2099'),
    {
      type: 'DailyTaskTableController',
      closeButton: panel + '/Close',
      claimHardCurrencyButton: bonus + '/States/Active/Claim',
      questContainer: panel + '/Quests',
      timerText: panel + '/Timer/Time',
      checkpoints: [bonus + '/Markers/Marker ' + k + '/On' for k in std.range(0, 4)],
      checkpointSlots: [bonus + '/Markers/Marker ' + k for k in std.range(0, 4)],
      tasksCompletedText: bonus + '/Count',
      hardCurrencyRewardText: bonus + '/Gems/Amount',
      claimButtonStates: bonus + '/States',
    },
  ], [
    s.object('Panel', [
      // Low enough that the settings button and the star bar above it never cover the panel.
      ui.place([0.5, 0.5], [960, 1400], [0, 110]),
      ui.panel(p.cream, radius=56, outline=p.wallTrim, outlineWidth=8),
    ], [
      s.object('Title', [
        ui.place([0.5, 0], [760, 110], [0, 74]),
        ui.label('Daily Tasks', size=76, outline=p.ink, outlineWidth=5),
      ]),
      s.object('Timer', [
        ui.place([0.5, 0], [520, 66], [0, 156]),
        ui.panel(p.sand, radius=35, catches=false),
      ], [
        s.object('Caption', [ui.place([0, 0.5], [260, 60], [24, 0], pivot=[0, 0.5]), ui.label('New tasks in', size=34, colour=p.woodDark) + { horizontal: 'start' }]),
        s.object('Time', [ui.place([1, 0.5], [220, 60], [-24, 0], pivot=[1, 0.5]), ui.label('00:00:00', size=40, colour=p.ink) + { horizontal: 'end' }]),
      ]),
      s.object('Quests', [
        ui.place([0.5, 0], [880, 860], [0, 206], pivot=[0.5, 0]),
        { type: 'VerticalLayout', spacing: 12, childAlignment: 'upperCentre' },
      ], [taskRow]),
      s.object('Bonus', [
        ui.place([0.5, 1], [880, 260], [0, -30], pivot=[0.5, 1]),
        ui.panel(p.wall, radius=40, outline=p.teal, outlineWidth=6, catches=false),
      ], [
        s.object('Caption', [
          ui.place([0, 0], [560, 60], [40, 24], pivot=[0, 0]),
          ui.label('Finish every task', size=40, colour=p.ink) + { horizontal: 'start' },
        ]),
        s.object('Markers', [ui.place([0, 0], [460, 70], [0, 92], pivot=[0, 0])], [marker(k) for k in std.range(0, 4)]),
        s.object('Count', [
          ui.place([0, 1], [240, 64], [40, -26], pivot=[0, 1]),
          ui.label('0 / 0', size=44, colour=p.ink) + { horizontal: 'start' },
        ]),
        s.object('Gems', [ui.place([1, 0], [220, 80], [-150, 40])], [
          s.object('Icon', [ui.place([0, 0.5], [80, 80], [40, 0]), ui.label('💎', size=58)]),
          s.object('Amount', [ui.place([1, 0.5], [120, 80], [-60, 0]), ui.label('3', size=56, outline=p.ink, outlineWidth=5)]),
        ]),
        s.object('States', [
          ui.place([1, 1], [260, 100], [-160, -80]),
          { type: 'UIStateController', states: [bonus + '/States/Active', bonus + '/States/Inactive'] },
        ], [
          s.object('Active', [ui.stretch()], [
            claimButton('Claim'),
          ], active=false),
          s.object('Inactive', [ui.stretch(), ui.panel(p.sand, radius=40, catches=false)], [
            s.object('Text', [ui.stretch(), ui.label('Claim', size=44, colour='#B8A48C')]),
          ]),
        ]),
      ]),
      s.object('Close', [
        ui.place([1, 0], [128, 128], [-84, 84]),
        ui.panel(p.coral, radius=64, outline=p.white, outlineWidth=6),
        ui.button([]),
      ], [
        s.object('Cross', [ui.stretch(), ui.label('X', size=64, outline=p.ink, outlineWidth=4)]),
      ]),
    ]),
  ]),
}
