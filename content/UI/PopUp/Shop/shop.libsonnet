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
}
