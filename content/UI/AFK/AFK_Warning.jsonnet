// The idle warning: a dimmed screen with a card asking whether the player is still there. It
// starts hidden; the idle guard shows it. A tap anywhere on the dimmer, or on the button,
// dismisses it.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'AFK_Warning';

{
  object: s.object(root, [
    ui.stretch(),
    { type: 'AfkWarningController', zoneButton: root + '/Zone', mainButton: root + '/Card/Continue' },
  ], [
    s.object('Zone', [ui.stretch(), ui.panel('#3B2A20A6'), ui.button([]) + { pressScale: 1 }]),
    s.object('Card', [
      ui.place([0.5, 0.5], [860, 760]),
      ui.panel(p.cream, radius=56, outline=p.wallTrim, outlineWidth=8),
    ], [
      s.object('Icon', [ui.place([0.5, 0], [240, 200], [0, 170]), ui.label('💤', size=150)]),
      s.object('Title', [
        ui.place([0.5, 0], [760, 120], [0, 340]),
        ui.label('Still there?', size=84, colour=p.coral, outline=p.ink, outlineWidth=6),
      ]),
      s.object('Message', [
        ui.place([0.5, 0], [760, 100], [0, 450]),
        ui.label('The shelter waits for you.', size=52, colour=p.ink, wrap=true),
      ]),
      s.object('Continue', [
        ui.place([0.5, 1], [520, 150], [0, -130]),
        ui.panel(p.green, radius=60, outline=p.ink, outlineWidth=6),
        ui.button([]),
      ], [
        s.object('Caption', [ui.stretch(), ui.label("I'm back!", size=68, outline=p.ink, outlineWidth=5)]),
      ]),
    ]),
  ], active=false),
}
