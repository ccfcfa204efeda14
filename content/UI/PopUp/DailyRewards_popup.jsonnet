// The daily-reward popup: a calendar of seven day pads (six small, the seventh wide), the
// time left until midnight, and two buttons: take today's pad, or watch a video for double.
// Taken days show a tick, later days a cover; today's cover falls away when the popup opens.
// There is no close button: taking the pad closes the popup.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'DailyRewards_popup';
local panel = root + '/Panel';
local calendar = panel + '/Calendar';

local icons = { soft: '💵', hard: '💎', token: '🪙' };
local days = [
  ['soft'], ['token'], ['soft', 'hard'], ['token'], ['soft', 'token'], ['hard'], ['soft', 'hard', 'token'],
];

local dayPad(k) =
  local name = 'Day ' + (k + 1);
  local at = calendar + '/' + name;
  local wide = k == 6;
  local kinds = days[k];
  local size = if wide then [860, 250] else [270, 300];
  local position = if wide then [0, 660] else [(k % 3 - 1) * 295, 20 + std.floor(k / 3) * 320];
  s.object(name, [
    ui.place([0.5, 0], size, position, pivot=[0.5, 0]),
    ui.panel(p.sand, radius=36, outline=p.woodDark, outlineWidth=5, catches=false),
    {
      type: 'DailyRewardPad',
      title: at + '/Title',
      ActiveColor: p.ink,
      InactiveColor: '#9C8B7A',
      bgImage: at,
      bgActive: p.sun,
      bgClaimed: '#BFE3B4',
      bgClosed: p.sand,
      rewardImage: at + '/Rewards',
      rewardText: at + '/Amounts',
      check: at + '/Check',
      CloseOverlay: at + '/Cover',
      Rewards: {
        rewardTexts: [at + '/Amounts/' + i for i in std.range(0, std.length(kinds) - 1)],
        rewardConfig: 'Configs/DailyRewards/Day' + (k + 1),
      },
    },
  ], [
    s.object('Title', [ui.place([0.5, 0], [260, 60], [0, 16], pivot=[0.5, 0]), ui.label('Day ' + (k + 1), size=40, colour=p.ink)]),
    s.object('Rewards', [ui.place([0.5, 0.5], [size[0] - 20, 100], [0, 0])], [
      s.object('' + i, [ui.place([0.5, 0.5], [90, 90], [(i - (std.length(kinds) - 1) / 2) * (if wide then 220 else 84), 0]), ui.label(icons[kinds[i]], size=if wide then 76 else 60)])
      for i in std.range(0, std.length(kinds) - 1)
    ]),
    s.object('Amounts', [ui.place([0.5, 1], [size[0] - 20, 60], [0, -20], pivot=[0.5, 1])], [
      s.object('' + i, [ui.place([0.5, 0.5], [if wide then 200 else 110, 56], [(i - (std.length(kinds) - 1) / 2) * (if wide then 220 else 84), 0]), ui.label('', size=34, colour=p.ink, outline=p.white, outlineWidth=3) + { autoSize: true }])
      for i in std.range(0, std.length(kinds) - 1)
    ], active=false),
    s.object('Check', [ui.place([0.5, 0.5], [120, 120], [0, 10]), ui.panel(p.green, radius=60, outline=p.white, outlineWidth=5, catches=false)], [
      s.object('Tick', [ui.stretch(), ui.label('✔', size=70, outline=p.ink, outlineWidth=3)]),
    ], active=false),
    s.object('Cover', [ui.stretch(), ui.panel(p.wallTrim, radius=36, outline=p.woodDark, outlineWidth=5, catches=false)], [
      s.object('Mark', [ui.place([0.5, 0.5], [120, 120], [0, 10]), ui.label('?', size=96, outline=p.ink, outlineWidth=5)]),
      s.object('Day', [ui.place([0.5, 0], [260, 60], [0, 16], pivot=[0.5, 0]), ui.label('Day ' + (k + 1), size=40, outline=p.ink, outlineWidth=3)]),
    ]),
  ]);

{
  object: s.object(root, [
    ui.stretch(),
    { type: 'CanvasGroup' },
    ui.panel('#3B2A2099'),
    {
      type: 'DailyRewardsController',
      CurrentRewardGroup: calendar,
      timeText: panel + '/Timer/Time',
      ClaimButton: panel + '/Claim',
      RVClaimButton: panel + '/Double',
    },
  ], [
    s.object('Panel', [
      ui.place([0.5, 0.5], [960, 1400], [0, 110]),
      ui.panel(p.cream, radius=56, outline=p.wallTrim, outlineWidth=8),
    ], [
      s.object('Title', [ui.place([0.5, 0], [800, 100], [0, 70]), ui.label('Daily Rewards', size=72, outline=p.ink, outlineWidth=5)]),
      s.object('Timer', [ui.place([0.5, 0], [560, 66], [0, 150]), ui.panel(p.sand, radius=33, catches=false)], [
        s.object('Caption', [ui.place([0, 0.5], [300, 60], [24, 0], pivot=[0, 0.5]), ui.label('Next day in', size=34, colour=p.woodDark) + { horizontal: 'start' }]),
        s.object('Time', [ui.place([1, 0.5], [240, 60], [-24, 0], pivot=[1, 0.5]), ui.label('00 h 00 m', size=40, colour=p.ink) + { horizontal: 'end' }]),
      ]),
      s.object('Calendar', [
        ui.place([0.5, 0], [900, 940], [0, 230], pivot=[0.5, 0]),
        { type: 'DailyRewardGroup', dailyRewardPanel: [calendar + '/Day ' + (k + 1) for k in std.range(0, 6)], CloseOverlayParent: panel + '/Falling' },
      ], [dayPad(k) for k in std.range(0, 6)]),
      // Today's cover falls from here, above the whole calendar.
      s.object('Falling', [ui.stretch()]),
      s.object('Claim', [
        ui.place([0.5, 1], [400, 130], [-220, -50], pivot=[0.5, 1]),
        ui.panel(p.green, radius=50, outline=p.white, outlineWidth=6),
        ui.button([]),
      ], [s.object('Text', [ui.stretch(), ui.label('Claim', size=56, outline=p.ink, outlineWidth=5)])]),
      s.object('Double', [
        ui.place([0.5, 1], [400, 130], [220, -50], pivot=[0.5, 1]),
        ui.panel(p.teal, radius=50, outline=p.white, outlineWidth=6),
        ui.button([]),
      ], [s.object('Text', [ui.stretch(), ui.label('🎬 x2', size=56, outline=p.ink, outlineWidth=5)])]),
    ]),
  ]),
}
