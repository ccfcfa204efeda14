// The shop: a tall rounded panel with a scrolling list of offers (money for gems, the special
// packs, gem packs and the daily video offers) and a close button; without internet only a
// short notice and a close button.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';
local shop = import 'UI/PopUp/Shop/shop.libsonnet';

local root = 'Shop_Main_popup';
local panel = root + '/Panel';
local content = panel + '/List/Content';

local section(name, title, cards) = s.object(name, [
  ui.place([0.5, 0], [900, 0], pivot=[0.5, 0]),
  { type: 'VerticalLayout', spacing: 18, padding: [0, 0, 0, 24], childAlignment: 'upperCentre', controlChildWidth: false, controlChildHeight: false },
  { type: 'ContentSizeFitter', verticalFit: 'preferredSize' },
], [s.object('Title', [ui.place([0.5, 0], [900, 90]), ui.label(title, size=58, colour=p.ink)])] + cards);

// The special offers' cards, each with what it grants at a glance; the countdown shows on the
// offers that have one.
local specials = [
  shop.specialCard(root, content, 'PremiumPack', 'Premium pack', '💵 + 💎 30 + 🛴', p.sun),
  shop.specialCard(root, content, 'NoAdsPack', 'No ads', '🚫 ads + 💎 15', p.coral),
  shop.specialCard(root, content, 'StrongStaff', 'Strong staff', '💪 Carry 50% more', p.sky),
  shop.specialCard(root, content, 'FastStaff', 'Fast staff', '⚡ Move 50% faster', p.sky),
  shop.specialCard(root, content, 'CapacityPack', 'Big hands', '🎒 +3 + 💵', p.green),
  shop.specialCard(root, content, 'TransportPack', 'Transport pack', '🛴 + 💎 10', p.sky, blockedBy=['PremiumPack']),
  shop.specialCard(root, content, 'SpecialOffer', 'Special offer', '💵 + 💎 20', p.sun),
];

{
  object: s.object(root, [
    ui.stretch(),
    {
      type: 'ShopController',
      activeShop: panel,
      noInternetShop: root + '/NoInternet',
      shopScrollRect: panel + '/List',
      contentParent: content,
      GemOffers: [content + '/--GemOffers--/Gems'],
      MoneyOffers: [content + '/--MoneyOffers--/Money'],
      DailyOffers: [content + '/--DailyOffers--/Daily'],
      SpecialOffers: [content + '/' + card.name for card in specials],
      CloseButton: panel + '/Close',
      CloseButtonInactive: root + '/NoInternet/Close',
      _background: root + '/Backdrop',
      _offersPanels: [panel],
    },
  ], [
    s.object('Backdrop', [ui.stretch(), ui.panel('#3B2A2099')]),
    s.object('Panel', [
      // As tall as the screen allows, but never wider than on a phone held upright: on a wide
      // screen it stays a card in the middle.
      { type: 'RectTransform', anchorMin: [0.5, 0], anchorMax: [0.5, 1], pivot: [0.5, 0.5], anchoredPosition: [0, 150], sizeDelta: [1020, -560] },
      ui.panel(p.cream, radius=56, outline=p.wallTrim, outlineWidth=8),
    ], [
      s.object('Title', [ui.place([0.5, 0], [700, 120], [0, 80]), ui.label('Shop', size=88, outline=p.ink, outlineWidth=6)]),
      s.object('List', [
        { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0.5, 0.5], anchoredPosition: [0, 50], sizeDelta: [-40, -260] },
        { type: 'ScrollView', content: content },
      ], [
        s.object('Content', [
          { type: 'RectTransform', anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 0] },
          { type: 'VerticalLayout', spacing: 30, padding: [0, 10, 0, 40], childAlignment: 'upperCentre', controlChildWidth: false, controlChildHeight: false },
          { type: 'ContentSizeFitter', verticalFit: 'preferredSize' },
        ], [
          // Listed here out of order: the shop sorts its content by its authored order.
          section('--DailyOffers--', 'Free every day', [
            shop.card('Daily', content + '/--DailyOffers--/Daily', '💎', p.sky, 'Free', { type: 'AdsPurchasePanel', scrollRect: panel + '/List', hintHandObject: content + '/--DailyOffers--/Daily/Hand', rvRoot: content + '/--DailyOffers--/Daily/Videos', rvBaseIcon: content + '/--DailyOffers--/Daily/Videos/Icon', rvCountsText: content + '/--DailyOffers--/Daily/Videos/Count', rvLoadingIcon: content + '/--DailyOffers--/Daily/Videos/Wait' }, extraChildren=[
              s.object('Hand', [ui.place([1, 0.5], [100, 100], [-20, 60]), ui.label('👆', size=80)], active=false),
              // The videos left today, shown once the free take is used.
              s.object('Videos', [ui.place([1, 0.5], [260, 130], [-160, 0]), ui.panel(p.teal, radius=40, outline=p.white, outlineWidth=6, catches=false)], [
                s.object('Icon', [ui.place([0, 0.5], [90, 90], [60, 0]), ui.label('▶', size=56, outline=p.ink, outlineWidth=4)]),
                s.object('Wait', [ui.place([0, 0.5], [90, 90], [60, 0]), ui.label('…', size=56, outline=p.ink, outlineWidth=4)], active=false),
                s.object('Count', [ui.place([1, 0.5], [120, 100], [-70, 0]), ui.label('3', size=56, outline=p.ink, outlineWidth=4)]),
              ], active=false),
            ]),
          ]),
          section('--MoneyOffers--', 'Money', [
            shop.card('Money', content + '/--MoneyOffers--/Money', '💵', p.green, '💎 5', { type: 'PurchasePanel' }),
          ]),
          specials[0],
          specials[1],
          section('--GemOffers--', 'Gems', [
            shop.card('Gems', content + '/--GemOffers--/Gems', '💎', p.sky, 'Free', { type: 'PurchasePanel' }),
          ]),
        ] + specials[2:] + [
        ]),
      ]),
      s.object('Close', [
        ui.place([1, 0], [128, 128], [-70, 70]),
        ui.panel(p.coral, radius=64, outline=p.white, outlineWidth=6),
        ui.button([]),
      ], [s.object('Cross', [ui.stretch(), ui.label('X', size=64, outline=p.ink, outlineWidth=4)])]),
    ]),
    s.object('NoInternet', [
      ui.place([0.5, 0.5], [880, 560]),
      ui.panel(p.cream, radius=56, outline=p.wallTrim, outlineWidth=8),
    ], [
      s.object('Text', [ui.place([0.5, 0.5], [760, 300], [0, -30]), ui.label('No internet: the shop opens once you are back online.', size=52, colour=p.ink, wrap=true)]),
      s.object('Close', [
        ui.place([1, 0], [128, 128], [-70, 70]),
        ui.panel(p.coral, radius=64, outline=p.white, outlineWidth=6),
        ui.button([]),
      ], [s.object('Cross', [ui.stretch(), ui.label('X', size=64, outline=p.ink, outlineWidth=4)])]),
    ], active=false),
  ]),
}
