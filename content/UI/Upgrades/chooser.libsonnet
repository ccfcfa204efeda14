// The room upgrade chooser's view: a rounded panel low on the screen with the level over three
// cards. Each card previews its variant when pressed and shows the variant's money and stars;
// the two ordinary cards take their variant with one button, the premium card has a gem button
// and a video button. `root` is the name of the object the view is built under.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local manager(root) = root;
local call(root, operation, arg=null) = s.call(manager(root), operation, 'UIUpgradeManager', arg=arg);

local button(name, size, position, colour, text, onClick, children=[]) = s.object(name, [
  ui.place([0.5, 1], size, position),
  ui.panel(colour, radius=40, outline=p.ink, outlineWidth=5),
  ui.button(onClick),
], [
  s.object('Text', [ui.stretch(), ui.label(text, size=54, outline=p.ink, outlineWidth=5)]),
] + children);

local cardWidth = 320;
local cardPath(root, index) = root + '/Panel/Cards/Card ' + index;

// The `UIUpgradeCard` of a card, with the paths of its pieces.
local cardComponent(root, index) =
  local at = cardPath(root, index);
  {
    type: 'UIUpgradeCard',
    image: at + '/Picture',
    AdditionImage: at + '/Extra',
    Parameter1_PreText: '💰 +',
    Parameter1_AfterText: '',
    Parameter1: at + '/Money',
    Parameter2_PreText: '⭐ ',
    Parameter2_AfterText: '',
    Parameter2: at + '/Stars',
  } + (if index == 3 then {
         Button: at + '/Video',
         GemsPriceText: at + '/Gems/Cost',
         PremiumButton: at + '/Gems/Shade',
       } else { Button: at + '/Take' });

// One card; `index` is 1, 2 or 3 (premium).
local card(root, index, x, glyph, tint, buttons) = s.object('Card ' + index, [
  ui.place([0.5, 0.5], [cardWidth, 590], [x, 0]),
  ui.panel(if index == 3 then p.sun else p.white, radius=44, outline=p.wallTrim, outlineWidth=8),
  // Pressing the card shows its variant in the room.
  ui.button([call(root, 'SpawnRoom', index)]),
  cardComponent(root, index),
], [
  s.object('Picture', [
    ui.place([0.5, 0], [250, 200], [0, 125]),
    ui.panel(tint, radius=36, catches=false),
  ], [s.object('Glyph', [ui.stretch(), ui.label(glyph, size=110)])]),
  s.object('Extra', [ui.place([1, 0], [90, 90], [-40, 40]), ui.panel('#00000000', radius=45, catches=false)]),
  s.object('Money', [ui.place([0.5, 0], [300, 70], [0, 255]), ui.label('💰', size=50, colour=p.ink)]),
  s.object('Stars', [ui.place([0.5, 0], [300, 70], [0, 315]), ui.label('⭐', size=50, colour=p.woodDark)]),
] + buttons);

{
  // The chooser's fields for a `UIUpgradeManager` on `root`.
  manager(root, timeBeforeSpawn=0.6):: {
    type: 'UIUpgradeManager',
    Level: root + '/Panel/Level',
    Cards: [cardPath(root, i) for i in [1, 2, 3]],
    TimeBeforeSpawnNewRoom: timeBeforeSpawn,
    OnShow: [s.call(root + '/Panel', 'SetActive', arg=true)],
    OnHide: [
      s.call(root + '/Panel', 'SetActive', arg=false),
      s.call(root + '/Panel/NoGems', 'SetActive', arg=false),
    ],
    OnNotEnoughCurrency: [s.call(root + '/Panel/NoGems', 'SetActive', arg=true)],
  },

  panel(root):: s.object('Panel', [
    ui.place([0.5, 1], [1040, 900], [0, -490]),
    ui.panel(p.cream, radius=64, outline=p.wallTrim, outlineWidth=10),
    { type: 'ScaleAppearAnimation' },
  ], [
    s.object('Level', [
      ui.place([0.5, 0], [800, 110], [0, 85]),
      ui.label('Level', size=84, outline=p.ink, outlineWidth=7),
    ]),
    s.object('Hint', [
      ui.place([0.5, 0], [900, 60], [0, 175]),
      ui.label('Pick a look for the room', size=44, colour=p.woodDark),
    ]),
    s.object('NoGems', [
      ui.place([0.5, 1], [700, 60], [0, -40]),
      ui.label('Not enough gems', size=46, colour=p.coral),
    ], active=false),
    s.object('Cards', [ui.place([0.5, 1], [1040, 620], [0, -340])], [
      card(root, 1, -345, '🛠️', p.sky, [
        button('Take', [250, 120], [0, -80], p.green, 'Take', [call(root, 'Upgrade', 1)]),
      ]),
      card(root, 2, 0, '🎨', p.floorBarber, [
        button('Take', [250, 120], [0, -80], p.green, 'Take', [call(root, 'Upgrade', 2)]),
      ]),
      card(root, 3, 345, '👑', p.floorWardrobe, [
        s.object('Gems', [
          ui.place([0.5, 1], [250, 105], [0, -190]),
          ui.panel(p.green, radius=40, outline=p.ink, outlineWidth=5),
          ui.button([call(root, 'TryUpgradeForCurrency')]),
        ], [
          s.object('Gem', [ui.place([0.5, 0.5], [80, 80], [-55, 0]), ui.label('💎', size=60)]),
          s.object('Cost', [ui.place([0.5, 0.5], [110, 90], [45, 0]), ui.label('3', size=64, outline=p.ink, outlineWidth=5)]),
          s.object('Shade', [ui.stretch(), ui.panel('#3B2A2040', radius=40, catches=false)]),
        ]),
        button('Video', [250, 105], [0, -70], p.teal, '▶ Free', [call(root, 'Upgrade', 3)]),
      ]),
    ]),
  ], active=false),
}
