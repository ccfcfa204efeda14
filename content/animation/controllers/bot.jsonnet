// Visitors and workers. Activities (Sit, Sleep, Eat, Shower, Fight, Dance, Cheer) are entered
// with Play by the game and left with the Idle or SetDefault trigger; the stations of the
// zones hold a pose with its bool (Eat, Shower, Sit, Dress, Sleep) while a visitor is served; it walks while Walk is
// set or its Speed is above 0.1; Act runs the generic use-something motion once; a taser hit
// overrides everything while Taser holds.
local c = import 'animation/controller.libsonnet';

// The poses the stations hold, by bool, and the state each enters.
local poses = { Eat: 'Eat', Shower: 'Shower', Sit: 'Sit', Dress: 'Act', Sleep: 'Sleep' };
{
  name: 'Bot',
  parameters: [
    c.param('Speed', 'float'),
    c.param('Drunk', 'bool', false),
    c.param('Carry', 'bool', false),
    c.param('Walk', 'bool', false),
    c.param('Taser', 'bool', false),
    c.param('Act', 'trigger'),
    c.param('SetDefault', 'trigger'),
    c.param('Idle', 'trigger'),
  ] + [c.param(pose, 'bool', false) for pose in std.objectFields(poses)],
  layers: [
    {
      name: 'Base',
      default: 'Idle',
      states: [
        c.state('Idle', 'Idle'),
        c.blend('Walk', 'Speed', [[0, 'Idle'], [1.2, 'Walk'], [3.5, 'Run']]),
        c.state('DrunkWalk', 'Drunk'),
        c.state('Act', 'Work'),
        c.state('Electrocut', 'Electrocut'),
        c.state('Sit', 'Sit'),
        c.state('Sleep', 'Sleep'),
        c.state('Eat', 'Eat'),
        c.state('Shower', 'Shower'),
        c.state('Fight', 'Fight'),
        c.state('Dance', 'Dance'),
        c.state('Cheer', 'Cheer'),
      ],
      transitions: [
        c.go('Electrocut', [c.is('Taser')], duration=0.05),
        c.go('Idle', [c.isNot('Taser')], from='Electrocut', duration=0.25),
        c.go('Idle', [c.trigger('SetDefault'), c.isNot('Taser')], duration=0),
      ] + std.flattenArrays([
        [
          c.go(poses[pose], [c.is(pose), c.isNot('Taser')], from=from, duration=0.2)
          for from in ['Idle', 'Walk']
        ] + [c.go('Idle', [c.isNot(pose), c.isNot('Taser')], from=poses[pose], duration=0.2)]
        for pose in std.objectFields(poses)
        // The fitting pose is the generic use, which ends by itself.
        if pose != 'Dress'
      ]) + [
        c.go('Act', [c.is('Dress'), c.isNot('Taser')], from='Idle', duration=0.2),
        c.go('Idle', [c.trigger('Idle'), c.isNot('Taser')], duration=0.2),
        c.go('Act', [c.trigger('Act'), c.isNot('Taser')], duration=0.2),
        c.go('Idle', [], from='Act', duration=0.25, exitTime=2),
        c.go('DrunkWalk', [c.is('Walk'), c.is('Drunk')], from='Idle', duration=0.2),
        c.go('DrunkWalk', [c.above('Speed', 0.1), c.is('Drunk')], from='Idle', duration=0.2),
        c.go('Walk', [c.is('Walk')], from='Idle', duration=0.15),
        c.go('Walk', [c.above('Speed', 0.1)], from='Idle', duration=0.15),
        c.go('DrunkWalk', [c.is('Drunk')], from='Walk', duration=0.3),
        c.go('Idle', [c.isNot('Walk'), c.below('Speed', 0.1)], from='Walk', duration=0.2),
        c.go('Walk', [c.isNot('Drunk')], from='DrunkWalk', duration=0.3),
        c.go('Idle', [c.isNot('Walk'), c.below('Speed', 0.1)], from='DrunkWalk', duration=0.25),
      ],
    },
    c.carryLayer('Carry'),
  ],
}
