// The first shelter. Its one exit, in the north wall, leads on to the second.
local flophouse = import 'lib/flophouse.libsonnet';

local s = import 'lib/scene.libsonnet';
local carry = import 'lib/carry.libsonnet';

// A visitor on its rounds, until the shelter has rooms to visit.
local visitor = [
  s.object('Visitor', [
    { type: 'NavAgent', speed: 2.2 },
    { type: 'CharacterBody', role: 'Visitor', seed: 3 },
    { type: 'Animator', controller: 'animation/controllers/bot' },
    { type: 'DemoWalker', points: ['Route/A', 'Route/B', 'Route/C', 'Route/D'] },
  ], position=[-5, 0, 8]),
  s.object('Route', [], [
    s.object('A', position=[-5, 0, 8]),
    s.object('B', position=[5, 0, 8]),
    s.object('C', position=[5, 0, -8]),
    s.object('D', position=[-5, 0, -8]),
  ]),
];

flophouse.shelter('#FFFFFF', exits=[{ next: true, x: 4 }], extras=visitor + carry.towelRun())
