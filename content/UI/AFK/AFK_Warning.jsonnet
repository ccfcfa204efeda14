// The idle warning: a dimmed screen with a card asking whether the player is still there. It
// starts hidden; the idle guard shows it. Tapping anywhere on the dimmer or on the button
// dismisses it.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/Timers/widgets.libsonnet';

{
  object: s.object('AFK_Warning', [
    ui.stretch(),
    { type: 'AfkWarningController', zoneButton: 'AFK_Warning/Zone', mainButton: 'AFK_Warning/Card/Continue' },
  ], [
    s.object('Zone', [ui.stretch(), ui.image('#3B2A20A6'), { type: 'Button', pressScale: 1 }]),
    s.object('Card', [ui.rect(size=[860, 720]), ui.image(p.cream, 48, p.ink, 8)], [
      s.object('Icon', [ui.rect([0.5, 0], [0.5, 0], [220, 220], [0, 180]), ui.label('💤', 160)]),
      s.object('Title', [ui.rect([0, 0], [1, 0], [-80, 110], [0, 370]), ui.label('Still there?', 84, p.coral, p.ink, 6)]),
      s.object('Text', [
        ui.rect([0, 0], [1, 0], [-120, 90], [0, 470]),
        ui.label('The shelter waits for you.', 52, p.ink),
      ]),
      ui.button('Continue', "I'm back!", ui.rect([0.5, 1], [0.5, 1], [520, 150], [0, -120]), p.green),
    ]),
  ], active=false),
}
