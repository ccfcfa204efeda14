// The offer banner's view: a rounded card low on the screen with the offer's title and texts,
// a gift badge over it (the same for every offer), a gem button and a video button (or one free
// button), and a round close button. `root` is the name of the object it is built as; the view's
// pieces are handed to a banner manager by the paths under it.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local bigButton(name, position, colour, children, onClick, extra=[]) = s.object(name, [
  ui.place([0.5, 0.5], [410, 180], position),
  ui.panel(colour, radius=52, outline=p.ink, outlineWidth=6),
  ui.button(onClick),
] + extra, children);

// A call to the manager that owns the view, when the view's buttons are bound in content.
local press(manager, operation) =
  if manager == null then [] else [s.call(manager, operation, 'RewardedVideoBannerManager')];

{
  // The paths of the view's pieces under `root`, as a banner manager or controller names them.
  references(root):: {
    local card = root + '/Card',
    RV_BannerUI: card,
    TimerRedLine: card + '/Timers/RedLine',
    DefaultButtonGroup: card + '/Buttons',
    Icon: card + '/Icon',
    HeaderText: card + '/Header',
    TimerText: card + '/Timers/Timer',
    SpreeTimerText: card + '/Timers/SpreeTimer',
    DescriptionText: card + '/Description',
    AdditionalDescriptionText: card + '/Additional',
    CyrrencyCostText: card + '/Buttons/Buy/Cost',
    BuyButton: card + '/Buttons/Buy',
    PlayRVButton: card + '/Buttons/Video',
    CloseButton: card + '/Close',
    GetFreeButton: card + '/Free',
    BuyButtonSprite: card + '/Buttons/Buy/Shade',
  },

  // The card itself. With `manager` (the path of a banner manager) its buttons call that
  // manager; otherwise a manager binds them in code.
  card(root, manager=null, active=null):: s.object('Card', [
    ui.place([0.5, 1], [980, 720], [0, -430]),
    ui.panel(p.cream, radius=64, outline=p.wallTrim, outlineWidth=10),
    { type: 'ScaleAppearAnimation' },
  ], [
    s.object('Icon', [
      ui.place([0.5, 0], [170, 170], [0, 0]),
      ui.panel(p.sun, radius=85, outline=p.ink, outlineWidth=6, catches=false),
    ], [
      s.object('Glyph', [ui.stretch(), ui.label('🎁', size=96)]),
    ]),
    s.object('Header', [
      ui.place([0.5, 0], [860, 100], [0, 150]),
      ui.label('', size=70, outline=p.ink, outlineWidth=6) + { autoSize: true },
    ]),
    s.object('Description', [
      ui.place([0.5, 0], [860, 90], [0, 250]),
      ui.label('', size=64, colour=p.ink) + { autoSize: true },
    ]),
    s.object('Additional', [
      ui.place([0.5, 0], [860, 80], [0, 335]),
      ui.label('', size=56, colour=p.teal) + { autoSize: true },
    ]),
    s.object('Timers', [ui.place([0.5, 0], [860, 80], [0, 410])], [
      s.object('SpreeTimer', [
        ui.place([0.5, 0.5], [300, 70], [-170, 0]),
        ui.label('', size=48, colour=p.woodDark),
      ]),
      s.object('RedLine', [
        ui.place([0.5, 0.5], [260, 8], [-170, 0]),
        ui.panel(p.coral, radius=4, catches=false),
      ]),
      s.object('Timer', [
        ui.place([0.5, 0.5], [300, 70], [150, 0]),
        ui.label('', size=56, colour=p.ink),
      ]),
    ]),
    s.object('Buttons', [ui.place([0.5, 1], [900, 200], [0, -130])], [
      bigButton('Buy', [-225, 0], p.green, [
        s.object('Gem', [ui.place([0.5, 0.5], [100, 100], [-80, 0]), ui.label('💎', size=72)]),
        s.object('Cost', [ui.place([0.5, 0.5], [180, 110], [70, 0]), ui.label('', size=80, outline=p.ink, outlineWidth=6)]),
        // A shade over the button, cleared whenever an offer is shown.
        s.object('Shade', [ui.stretch(), ui.panel('#3B2A2040', radius=52, catches=false)]),
      ], press(manager, 'TryToBuy')),
      bigButton('Video', [225, 0], p.teal, [
        s.object('Play', [ui.place([0.5, 0.5], [100, 100], [-110, 0]), ui.label('▶', size=72, outline=p.ink, outlineWidth=5)]),
        s.object('Text', [ui.place([0.5, 0.5], [240, 110], [50, 0]), ui.label('Watch', size=64, outline=p.ink, outlineWidth=5)]),
      ], press(manager, 'PlayRewardedVideo'), [{ type: 'RV_Button' }]),
    ]),
    s.object('Free', [
      ui.place([0.5, 1], [600, 180], [0, -130]),
      ui.panel(p.green, radius=52, outline=p.ink, outlineWidth=6),
      ui.button(press(manager, 'TryToGetFree')),
    ], [
      s.object('Text', [ui.stretch(), ui.label('Take it!', size=72, outline=p.ink, outlineWidth=6)]),
    ], active=false),
    s.object('Close', [
      ui.place([1, 0], [136, 136], [-60, 60]),
      ui.panel(p.coral, radius=68, outline=p.white, outlineWidth=6),
      ui.button(press(manager, 'ClearSpree') + press(manager, 'CloseBanner')),
    ], [
      s.object('Cross', [ui.stretch(), ui.label('X', size=68, outline=p.ink, outlineWidth=5)]),
    ]),
  ], active=active),
}
