// A row of three round switches for the settings screen: music, sound effects and vibration.
// Each shows a red bar across it while its channel is off. The music and effects switches keep
// their state in the general file and load it when the row starts; vibration is the run's haptic
// switch, stored in the shelter's file.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'Sound And Haptic Switches';

local switch(name, x, icon, call) = s.object(name, [
  ui.place([0.5, 0.5], [200, 200], [x, 0]),
  ui.panel(p.teal, radius=100, outline=p.white, outlineWidth=8),
  ui.button([call]),
], [
  s.object('Icon', [ui.stretch(), ui.label(icon, size=56, outline=p.ink, outlineWidth=4)]),
  s.object('Off', [
    ui.place([0.5, 0.5], [190, 26]),
    { type: 'ImageView', colour: p.coral, cornerRadius: 13, raycastTarget: false },
  ], active=false),
]);

{
  object: s.object(root, [
    ui.place([0.5, 0.5], [760, 240]),
    {
      type: 'SoundSettingsWithButtons',
      Key: 'Sound',
      LoadInStart: true,
      MusicOffImage: root + '/Music/Off',
      EffectsOffImage: root + '/Effects/Off',
    },
    { type: 'HapticSwitch', OffImage: root + '/Vibration/Off' },
  ], [
    switch('Music', -250, 'Music', s.call(root, 'ChangeMusic', component='SoundSettingsWithButtons')),
    switch('Effects', 0, 'Sound', s.call(root, 'ChangeSFX', component='SoundSettingsWithButtons')),
    switch('Vibration', 250, 'Buzz', s.call(root, 'SwitchOn_Off', component='HapticSwitch')),
  ]),
}
