// The level-up popup: a big star with the new level, cards of what the level opens (they pop
// in one after another) and cards of its rewards, then three ways to take them: as they are,
// doubled by a video, or doubled for a few gems.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'LevelUp_popup';
local panel = root + '/Panel';

local button(name, x, colour, text, extra=[]) = s.object(name, [
  ui.place([0.5, 1], [280, 130], [x, -50], pivot=[0.5, 1]),
  ui.panel(colour, radius=50, outline=p.white, outlineWidth=6),
  ui.button([]),
], [s.object('Text', [ui.stretch(), ui.label(text, size=46, outline=p.ink, outlineWidth=5)])] + extra);

{
  object: s.object(root, [
    ui.stretch(),
    { type: 'CanvasGroup' },
    ui.panel('#3B2A2099'),
    {
      type: 'LevelUpPopupController',
      LevelText: panel + '/Star/Level',
      X2ByGem_Button: panel + '/Gems',
      X2ByGem_Text: panel + '/Gems/Text',
      X2_Button: panel + '/Video',
      ClaimButton: panel + '/Claim',
      nowAvailableCardContainer: panel + '/Unlocks',
      revardsCardsContainer: panel + '/Rewards',
      unlockCardTemplate: panel + '/Unlock Card',
      rewardCardTemplate: panel + '/Reward Card',
    },
  ], [
    s.object('Panel', [
      ui.place([0.5, 0.5], [960, 1300], [0, 110]),
      ui.panel(p.cream, radius=56, outline=p.wallTrim, outlineWidth=8),
    ], [
      s.object('Title', [ui.place([0.5, 0], [800, 100], [0, 70]), ui.label('Level Up!', size=80, outline=p.ink, outlineWidth=6)]),
      s.object('Star', [ui.place([0.5, 0], [220, 220], [0, 140], pivot=[0.5, 0])], [
        s.object('Glyph', [ui.stretch(), ui.label('⭐', size=200)]),
        s.object('Level', [ui.stretch(), ui.label('2', size=80, outline=p.ink, outlineWidth=7)]),
      ]),
      s.object('Now', [ui.place([0.5, 0], [800, 60], [0, 380]), ui.label('Now available', size=44, colour=p.woodDark)]),
      s.object('Unlocks', [
        ui.place([0.5, 0], [860, 230], [0, 420], pivot=[0.5, 0]),
        { type: 'HorizontalLayout', spacing: 20, childAlignment: 'middleCentre' },
      ]),
      s.object('Got', [ui.place([0.5, 0], [800, 60], [0, 680]), ui.label('Your rewards', size=44, colour=p.woodDark)]),
      s.object('Rewards', [
        ui.place([0.5, 0], [860, 220], [0, 720], pivot=[0.5, 0]),
        { type: 'HorizontalLayout', spacing: 24, childAlignment: 'middleCentre' },
      ]),
      s.object('Unlock Card', [
        ui.place([0.5, 0.5], [240, 220]),
        ui.panel(p.wall, radius=36, outline=p.teal, outlineWidth=5, catches=false),
        { type: 'ObjectReferenceManager', references: [
          { Name: 'Image', Script: panel + '/Unlock Card/Image' },
          { Name: 'Text', Script: panel + '/Unlock Card/Text' },
        ] },
      ], [
        s.object('Image', [ui.place([0.5, 0], [200, 120], [0, 20], pivot=[0.5, 0]), ui.label('', size=90)]),
        s.object('Text', [ui.place([0.5, 1], [220, 70], [0, -14], pivot=[0.5, 1]), ui.label('', size=34, colour=p.ink, wrap=true) + { autoSize: true }]),
      ], active=false),
      s.object('Reward Card', [
        ui.place([0.5, 0.5], [240, 220]),
        ui.panel(p.sun, radius=36, outline=p.woodDark, outlineWidth=5, catches=false),
      ], [
        s.object('Icon', [ui.place([0.5, 0], [200, 120], [0, 16], pivot=[0.5, 0]), ui.label('', size=90)]),
        s.object('Amount', [ui.place([0.5, 1], [220, 70], [0, -16], pivot=[0.5, 1]), ui.label('0', size=54, outline=p.ink, outlineWidth=5)]),
      ], active=false),
      button('Claim', -300, p.green, 'Claim'),
      button('Video', 0, p.teal, '🎬 x2'),
      button('Gems', 300, p.sky, '💎 x2'),
    ]),
  ]),
}
