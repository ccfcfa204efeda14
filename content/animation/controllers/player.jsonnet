// The player: one blend of idle, walk and run by movement speed, with the carry layer on top.
local c = import 'animation/controller.libsonnet';
{
  name: 'Player',
  parameters: [c.param('Spead', 'float'), c.param('Carry', 'bool', false)],
  layers: [
    {
      name: 'Base',
      default: 'Locomotion',
      states: [c.blend('Locomotion', 'Spead', [[0, 'Idle'], [1.5, 'Walk'], [4, 'Run']])],
      transitions: [],
    },
    c.carryLayer('Carry'),
  ],
}
