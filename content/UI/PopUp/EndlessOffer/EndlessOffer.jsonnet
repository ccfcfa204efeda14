// The endless offer: the day's chain of gift cards, three at a time, the first one free to
// claim; the bonus bar with its three chests; the time left today; a close button.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'EndlessOffer';
local panel = root + '/Panel';
local slotPath(i) = panel + '/Row/Slot' + i;

local slot(i) = s.object('Slot' + i, [
  ui.place([0.5, 0], [820, 240], [0, 130 + 270 * i], pivot=[0.5, 0]),
  {
    type: 'EndlessOffer_Offer',
    elementTemplate: slotPath(i) + '/Rewards/Element',
    LayoutGroupParent: slotPath(i) + '/Rewards',
    buttonImage: slotPath(i) + '/Claim',
    fadeImage: slotPath(i) + '/Cover',
    indexText: slotPath(i) + '/Index/Text',
    priceText: slotPath(i) + '/Claim/Price',
    ClaimButton: slotPath(i) + '/Claim',
  },
  ui.panel(p.wall, radius=44, outline=p.wallTrim, outlineWidth=7),
], [
  s.object('Index', [ui.place([0, 0.5], [110, 110], [80, 0]), ui.panel(p.sun, radius=55, catches=false)], [
    s.object('Text', [ui.stretch(), ui.label('1', size=56, outline=p.ink, outlineWidth=5)]),
  ]),
  s.object('Rewards', [
    ui.place([0.5, 0.5], [380, 200], [-40, 0]),
    { type: 'HorizontalLayout', spacing: 16, childAlignment: 'middleCentre', controlChildWidth: false, controlChildHeight: false },
  ], [
    s.object('Element', [
      ui.place([0.5, 0.5], [180, 180]),
      { type: 'PurchaseShowcaseElement', Image: slotPath(i) + '/Rewards/Element/Image', DescriptionText: slotPath(i) + '/Rewards/Element/Text' },
    ], [
      s.object('Image', [ui.place([0.5, 0], [110, 100], [0, 55]), { type: 'ImageView', colour: '#FFFFFF00', raycastTarget: false }, ui.label('', size=76)]),
      s.object('Text', [ui.place([0.5, 1], [180, 60], [0, -35]), ui.label('', size=46, colour=p.ink) + { autoSize: true }]),
    ], active=false),
  ]),
  s.object('Claim', [
    ui.place([1, 0.5], [230, 130], [-145, 0]),
    // Teal, so that the light green "Free" stands out on it.
    ui.panel(p.teal, radius=40, outline=p.white, outlineWidth=6),
    ui.button([]),
  ], [s.object('Price', [ui.stretch(10), ui.label('Take', size=50, outline=p.ink, outlineWidth=5)])]),
  // A locked card is covered; the cover fades as the card moves up to be claimed.
  s.object('Cover', [ui.stretch(), { type: 'CanvasGroup' }, { type: 'ImageView', colour: '#FFFFFF', cornerRadius: 44, raycastTarget: false }], [
    s.object('Tint', [ui.stretch(), ui.panel('#3B2A2055', radius=44, catches=false)], [
      s.object('Lock', [ui.stretch(), ui.label('🔒', size=80)]),
    ]),
  ]),
]);

local chest(i, x) = s.object('Chest' + i, [ui.place([0, 0.5], [110, 110], [x, -20]), ui.panel(p.sun, radius=30, outline=p.ink, outlineWidth=4, catches=false)], [
  s.object('Icon', [ui.stretch(), ui.label('🎁', size=64)]),
  s.object('Goal', [ui.place([0.5, 1], [160, 56], [0, 40]), ui.label('', size=40, colour=p.ink)]),
]);

{
  object: s.object(root, [
    ui.stretch(),
    {
      type: 'EndlessOfferController',
      offers: [slotPath(0), slotPath(1), slotPath(2)],
      BonusPointsSlider: panel + '/Bonus/Bar',
      BonusPointsValueText: panel + '/Bonus/Points',
      BonusRewardTexts: [panel + '/Bonus/Bar/Chest0/Goal', panel + '/Bonus/Bar/Chest1/Goal', panel + '/Bonus/Bar/Chest2/Goal'],
      timerText: panel + '/Timer',
      CloseButton: panel + '/Close',
    },
  ], [
    s.object('Backdrop', [ui.stretch(), ui.panel('#3B2A2099')]),
    s.object('Panel', [
      // As tall as the screen allows, but never wider than on a phone held upright: on a wide
      // screen it stays a card in the middle.
      { type: 'RectTransform', anchorMin: [0.5, 0], anchorMax: [0.5, 1], pivot: [0.5, 0.5], anchoredPosition: [0, 150], sizeDelta: [1020, -560] },
      ui.panel(p.cream, radius=56, outline=p.wallTrim, outlineWidth=8),
    ], [
      s.object('Title', [ui.place([0.5, 0], [700, 110], [0, 80]), ui.label('Daily gifts', size=80, outline=p.ink, outlineWidth=6)]),
      s.object('Timer', [ui.place([0.5, 0], [600, 60], [0, 150]), ui.label('', size=44, colour=p.wallTrim)]),
      s.object('Bonus', [ui.place([0.5, 0], [900, 200], [0, 290])], [
        s.object('Points', [ui.place([0, 0.5], [130, 90], [70, -20]), ui.label('0', size=52, colour=p.ink)]),
        s.object('Bar', [
          ui.place([0, 0.5], [640, 30], [180, -20], pivot=[0, 0.5]),
          ui.panel(p.sand, radius=15, catches=false),
          { type: 'Slider', fillRect: panel + '/Bonus/Bar/Fill', value: 0 },
        ], [
          s.object('Fill', [ui.stretch(), ui.panel(p.sun, radius=15, catches=false)]),
          // At the bar's goal marks: 39 %, 70 % and its end.
          chest(0, 250),
          chest(1, 448),
          chest(2, 640),
        ]),
      ]),
      s.object('Row', [ui.place([0.5, 0], [900, 900], [0, 400], pivot=[0.5, 0])], [slot(0), slot(1), slot(2)]),
      s.object('Close', [
        ui.place([1, 0], [128, 128], [-70, 70]),
        ui.panel(p.coral, radius=64, outline=p.white, outlineWidth=6),
        ui.button([]),
      ], [s.object('Cross', [ui.stretch(), ui.label('X', size=64, outline=p.ink, outlineWidth=4)])]),
    ]),
  ]),
}
