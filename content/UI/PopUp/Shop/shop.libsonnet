// Pieces of the shop: section headers and offer cards, each a rounded row with an icon, the
// amount it grants and a price button.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  header(name, title, children):: s.object(name, [
    { type: 'RectTransform', anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 0] },
    { type: 'VerticalLayout', spacing: 18, padding: [0, 90, 0, 10], controlChildWidth: true, controlChildHeight: false },
    { type: 'ContentSizeFitter', verticalFit: 'PreferredSize' },
  ], [
    s.object('Title', [ui.place([0.5, 0], [700, 80], [0, 45]), ui.label(title, size=56, colour=p.ink), { type: 'LayoutElement', ignoreLayout: true }]),
  ] + children),

  // A card row; `path` is the card's own path from the popup's root, `button` the price text.
  card(name, path, icon, colour, price, component, extra=[], extraChildren=[]):: s.object(name, [
    ui.place([0.5, 0], [900, 190]),
    ui.panel(p.wall, radius=40, outline=colour, outlineWidth=7),
    component + {
      _priceText: path + '/Buy/Price',
      _rewardText: path + '/Amount',
      DisabledUi: path + '/SoldOut',
      _button: path + '/Buy',
    },
  ] + extra, [
    s.object('Icon', [ui.place([0, 0.5], [140, 140], [100, 0]), ui.panel(colour, radius=70, catches=false)], [
      s.object('Glyph', [ui.stretch(), ui.label(icon, size=76)]),
    ]),
    s.object('Amount', [ui.place([0.5, 0.5], [300, 120], [-90, 0]), ui.label('', size=64, colour=p.ink)]),
    s.object('Buy', [
      ui.place([1, 0.5], [260, 130], [-160, 0]),
      ui.panel(p.green, radius=40, outline=p.white, outlineWidth=6),
      ui.button([]),
    ], [
      s.object('Price', [ui.stretch(10), ui.label(price, size=50, outline=p.ink, outlineWidth=5)]),
    ]),
    s.object('SoldOut', [ui.stretch(), ui.panel('#3B2A20AA', radius=40)], [
      s.object('Text', [ui.stretch(), ui.label('Come back tomorrow', size=48, outline=p.ink, outlineWidth=4)]),
    ], active=false),
  ] + extraChildren),

  // The card of one special offer: its title and contents, a button that opens the offer's own
  // window (leaving it brings the shop back), its countdown (hidden by the card for an offer without one), and Take.
  // `content` is the path of the shop's list, `id` the offer's name after "Offer_Window_";
  // the card is removed once any offer of `blockedBy` (their ids) is bought.
  specialCard(root, content, id, title, contents, colour, blockedBy=[])::
    local name = 'Shop_SpecialOfferPrefab_' + id;
    local path = content + '/' + name;
    s.object(name, [
      ui.place([0.5, 0], [900, 300]),
      ui.panel(colour, radius=44, outline=p.wallTrim, outlineWidth=8),
      {
        type: 'SpecialOfferPanel',
        specialOfferController: 'Offer_Window_' + id,
        notShowWhenBoughtOffers: ['Offer_Window_' + b for b in blockedBy],
        TimerObject: path + '/Timer',
        timerText: path + '/Timer/Text',
        _button: path + '/Take',
      },
    ], [
      s.object('Title', [ui.place([0.5, 0], [640, 90], [0, 60]), ui.label(title, size=64, outline=p.ink, outlineWidth=6) + { autoSize: true }]),
      s.object('Contents', [ui.place([0.3, 0.5], [480, 120], [0, 20]), ui.label(contents, size=52, colour=p.ink) + { autoSize: true }]),
      s.object('More', [
        ui.place([0, 0], [90, 90], [70, 70]),
        ui.panel(p.teal, radius=45, outline=p.white, outlineWidth=5),
        ui.button([s.call(root, 'ShowSpecialOffer', component='ShopController', arg='Offer_Window_' + id)]),
      ], [s.object('Text', [ui.stretch(), ui.label('i', size=56, outline=p.ink, outlineWidth=4)])]),
      s.object('Timer', [ui.place([0.3, 1], [420, 70], [0, -50])], [
        s.object('Text', [ui.stretch(), ui.label('', size=44, colour=p.ink)]),
      ]),
      s.object('Take', [
        ui.place([1, 0.5], [260, 130], [-160, 20]),
        ui.panel(p.green, radius=40, outline=p.white, outlineWidth=6),
        ui.button([]),
      ], [s.object('Text', [ui.stretch(10), ui.label('Take', size=54, outline=p.ink, outlineWidth=5)])]),
    ]),
}
