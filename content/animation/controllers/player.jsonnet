// The player: one blend of idle, walk and run by movement speed, with the carry layer on top.
// "Spead" is the base walk speed over 9, so the player's usual speed (about 0.5) walks and the
// run takes over only at a raised speed of about twice that.
local c = import 'animation/controller.libsonnet';
{
  name: 'Player',
  parameters: [c.param('Spead', 'float'), c.param('Carry', 'bool', false)],
  layers: [
    {
      name: 'Base',
      default: 'Locomotion',
      states: [c.blend('Locomotion', 'Spead', [[0, 'Idle'], [0.45, 'Walk'], [0.9, 'Run']])],
      transitions: [],
    },
    c.carryLayer('Carry'),
  ],
}
