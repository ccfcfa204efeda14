// The reward showcase: the screen dims, a panel pops in with the offer's main icon, the
// rewards pop in one by one under it, and Claim pays the currencies with icons flying home.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'PurchaseShowcase';
local panel = root + '/Panel';

{
  object: s.object(root, [
    ui.stretch(),
    {
      type: 'PurchaseShowcaseController',
      ShowcaseObject: panel,
      rewardAmountText: panel + '/Amount',
      MainIconImage: panel + '/MainIcon',
      LayoutGroupParent: panel + '/Rewards',
      elementTemplate: panel + '/Rewards/Element',
      background: root + '/Backdrop',
      claimButton: panel + '/Claim',
    },
  ], [
    s.object('Backdrop', [ui.stretch(), ui.panel('#3B2A20B0')]),
    s.object('Panel', [
      ui.place([0.5, 0.5], [920, 1100]),
      ui.panel(p.cream, radius=60, outline=p.sun, outlineWidth=10),
    ], [
      s.object('Title', [ui.place([0.5, 0], [800, 120], [0, 90]), ui.label('You got', size=84, outline=p.ink, outlineWidth=6)]),
      s.object('MainIcon', [ui.place([0.5, 0], [300, 300], [0, 330]), { type: 'ImageView', colour: '#FFFFFF00', raycastTarget: false }, ui.label('🎁', size=200)]),
      s.object('Amount', [ui.place([0.5, 0], [700, 90], [0, 530]), ui.label('', size=64, colour=p.ink)]),
      s.object('Rewards', [
        ui.place([0.5, 0], [880, 220], [0, 700]),
        { type: 'HorizontalLayout', spacing: 30, childAlignment: 'middleCentre', controlChildWidth: false, controlChildHeight: false },
      ], [
        s.object('Element', [
          ui.place([0.5, 0.5], [240, 210]),
          ui.panel(p.wall, radius=36, outline=p.wallTrim, outlineWidth=5, catches=false),
          { type: 'PurchaseShowcaseElement', Image: panel + '/Rewards/Element/Image', DescriptionText: panel + '/Rewards/Element/Text' },
        ], [
          s.object('Image', [ui.place([0.5, 0], [140, 120], [0, 70]), { type: 'ImageView', colour: '#FFFFFF00', raycastTarget: false }, ui.label('', size=90)]),
          s.object('Text', [ui.place([0.5, 1], [230, 70], [0, -45]), ui.label('', size=44, colour=p.ink) + { autoSize: true }]),
        ], active=false),
      ]),
      s.object('Claim', [
        ui.place([0.5, 1], [420, 150], [0, -130]),
        ui.panel(p.green, radius=50, outline=p.white, outlineWidth=7),
        ui.button([]),
      ], [s.object('Text', [ui.stretch(10), ui.label('Claim', size=68, outline=p.ink, outlineWidth=6)])]),
    ]),
  ]),
}
