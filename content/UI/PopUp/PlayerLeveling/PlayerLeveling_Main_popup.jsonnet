// The progression popup: the screen dims behind a tall panel with the player's level, a
// scrolling chain of pads (small ones for percentages, big ones for carry capacity) and, at
// the bottom, the tokens against the next pad's price beside the upgrade button. Unbought pads
// are dimmed; the next one lights up when bought. The first pad is free: a hand points at the
// button and the close button waits until it is taken.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'PlayerLeveling_Main_popup';
local panel = root + '/Panel';
local content = panel + '/List/Content';

local pad(name, height, big) =
  local at = panel + '/' + name;
  s.object(name, [
    ui.place([0.5, 0], [840, height]),
    {
      type: 'PlayerProgressionPadController',
      Tint: at + '/Body/Tint',
      Body: at + '/Body',
      levelText: at + '/Body/Level',
      BG: at + '/Body',
      bgInactive: p.sand,
      bgActive: if big then p.sun else p.wall,
      particleImage: at + '/Body/Burst',
      icon: at + '/Body/Icon',
      valueText: at + '/Body/Value',
      descriptionText: at + '/Body/Description',
      abilityLevelText: at + '/Body/Ability',
      _isBig: big,
    },
  ], [
    s.object('Body', [ui.stretch(), ui.panel(p.sand, radius=36, outline=p.woodDark, outlineWidth=5, catches=false)], [
      s.object('Burst', [ui.place([0, 0.5], [120, 120], [100, 0]), ui.panel('#FFD166CC', radius=60, catches=false)], scale=[0.4, 0.4, 1]),
      s.object('Icon', [ui.place([0, 0.5], [120, 120], [100, 0]), ui.label('👟', size=if big then 90 else 70)]),
      s.object('Level', [
        ui.place([0, 0], [300, 56], [190, if big then 30 else 18], pivot=[0, 0]),
        ui.label('level 2', size=36, colour=p.woodDark) + { horizontal: 'start' },
      ]),
      s.object('Description', [
        ui.place([0, 1], [340, 60], [190, if big then -40 else -22], pivot=[0, 1]),
        ui.label('', size=40, colour=p.ink) + { horizontal: 'start', autoSize: true },
      ]),
      s.object('Value', [
        ui.place([1, 0.5], [200, 80], [-210, 0]),
        ui.label('+5%', size=if big then 64 else 52, colour=p.ink, outline=p.white, outlineWidth=4),
      ]),
      s.object('Ability', [
        ui.place([1, 0.5], [100, 64], [-66, 0]),
        ui.panel(p.teal, radius=32, catches=false),
        ui.label('1', size=36, outline=p.ink, outlineWidth=3),
      ]),
      s.object('Tint', [ui.stretch(), ui.panel('#3B2A2055', radius=36, catches=false)]),
    ]),
  ], active=false);

{
  object: s.object(root, [
    ui.stretch(),
    { type: 'CanvasGroup' },
    ui.panel('#3B2A2099'),
    {
      type: 'PlayerProgressionController',
      smallPadTemplate: panel + '/Small Pad',
      bigPadTemplate: panel + '/Big Pad',
      scrollRect: panel + '/List',
      content: content,
      UpgradeButton: panel + '/Upgrade',
      CloseButton: panel + '/Close',
      levelText: panel + '/Level',
      costText: panel + '/Cost/Text',
      tutorialAHand: panel + '/Upgrade/Hand',
    },
  ], [
    s.object('Panel', [
      // Low enough that the settings button and the star bar above it never cover the panel.
      ui.place([0.5, 0.5], [960, 1400], [0, 110]),
      ui.panel(p.cream, radius=56, outline=p.wallTrim, outlineWidth=8),
    ], [
      s.object('Title', [ui.place([0.5, 0], [760, 100], [0, 70]), ui.label('Your Boosts', size=72, outline=p.ink, outlineWidth=5)]),
      s.object('Level', [ui.place([0.5, 0], [520, 64], [0, 150]), ui.panel(p.teal, radius=32, catches=false), ui.label('Level 1', size=44, outline=p.ink, outlineWidth=4)]),
      s.object('List', [
        ui.place([0.5, 0], [880, 930], [0, 200], pivot=[0.5, 0]),
        ui.panel(p.wall, radius=36, catches=true),
        { type: 'ScrollView', content: content },
      ], [
        s.object('Content', [
          { type: 'RectTransform', anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 0] },
          { type: 'VerticalLayout', spacing: 16, padding: [0, 20, 0, 20], childAlignment: 'upperCentre' },
          { type: 'ContentSizeFitter', verticalFit: 'preferredSize' },
        ]),
      ]),
      pad('Small Pad', 150, false),
      pad('Big Pad', 210, true),
      s.object('Cost', [ui.place([0, 1], [380, 120], [50, -50], pivot=[0, 1]), ui.panel(p.sand, radius=40, catches=false)], [
        s.object('Icon', [ui.place([0, 0.5], [90, 90], [60, 0]), ui.label('🪙', size=64)]),
        s.object('Text', [ui.place([1, 0.5], [260, 100], [-140, 0]), ui.label('0/0', size=44, colour=p.ink)]),
      ]),
      s.object('Upgrade', [
        ui.place([1, 1], [420, 130], [-260, -46]),
        ui.panel(p.green, radius=50, outline=p.white, outlineWidth=6),
        ui.button([]),
      ], [
        s.object('Text', [ui.stretch(), ui.label('Upgrade', size=56, outline=p.ink, outlineWidth=5)]),
        s.object('Hand', [ui.place([1, 0.5], [120, 120], [40, 50]), ui.label('👆', size=90)], active=false),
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
