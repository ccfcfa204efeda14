// A small settings corner for the shelter's screen: a round button at the top right opens a
// panel under it with the music, sound and vibration switches; the X closes it again. The
// settings controller of the run's corner ("--SETTINGS--") opens and closes it.
// It stays in the top quarter of the screen, where the stick does not take the touch, and
// opens just under the star bar, covering the hint card.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'Settings Corner';

{
  object: s.object(root, [
    ui.stretch(),
    // The switches apply their stored levels as the screen starts, before the panel is opened.
    { type: 'Interact', ActivateAtStart: true, Events: [
      s.call(root + '/Panel/Sound And Haptic Switches', 'Load', component='SoundSettingsWithButtons'),
    ] },
  ], [
    s.object('Open', [
      ui.place([1, 0], [130, 130], [-95, 250]),
      ui.panel(p.teal, radius=65, outline=p.white, outlineWidth=6),
      ui.button([]),
    ], [
      s.object('Icon', [ui.stretch(), ui.label('⚙', size=72, outline=p.ink, outlineWidth=4)]),
    ]),
    s.object('Panel', [
      ui.place([0.5, 0], [1000, 240], [0, 490]),
      ui.panel(p.cream, radius=48, outline=p.teal, outlineWidth=8),
    ], [
      s.instance('UI/Settings/SoundAndHapticSwitches'),
      s.object('Close', [
        ui.place([1, 0.5], [96, 96], [-66, 0]),
        ui.panel(p.coral, radius=48, outline=p.white, outlineWidth=5),
        ui.button([]),
      ], [
        s.object('Icon', [ui.stretch(), ui.label('X', size=52, outline=p.ink, outlineWidth=4)]),
      ]),
    ], active=false),
  ]),
}
