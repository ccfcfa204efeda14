// The run's haptic manager, made once at start-up and kept across shelter changes. The switch
// is read from the shelter's file when the manager starts and written back at a pause or quit.
local s = import 'lib/scene.libsonnet';

{
  object: s.object('HapticManager', [{
    type: 'HapticManager',
    Key: 'HapticIsOn',
    LoadInStart: true,
    SaveInQuit: true,
  }]),
}
