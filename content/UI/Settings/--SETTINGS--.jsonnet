// The run's settings corner: the round button and its panel of switches, opened and closed by
// the settings controller, which also reports the buttons. The vibration switch of the row
// toggles haptics itself.
local corner = (import 'UI/Settings/SettingsButton.jsonnet').object;
local root = 'Settings Corner';
local switches = root + '/Panel/Sound And Haptic Switches';

{
  object: corner + {
    components+: [{
      type: 'SettingsController',
      settingOnButton: root + '/Open',
      settingOffButton: root + '/Panel/Close',
      musicButton: switches + '/Music',
      soundButton: switches + '/Effects',
      _settingsWindow: root + '/Panel',
      _hapticOffImage: switches + '/Vibration/Off',
    }],
  },
}
