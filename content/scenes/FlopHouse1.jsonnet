// The first shelter. Its one exit, in the north wall, leads on to the second.
local bots = import 'lib/bots.libsonnet';
local flophouse = import 'lib/flophouse.libsonnet';

// Hobos about the hall, until the shelter has rooms for them: one on its rounds, and now and
// then one who comes in by the south-west corner and leaves by the north-west one.
local hobos =
  [bots.exit([-6, 0, 10.5]), bots.passersBy([-6, 0, -10.5], 12)]
  + bots.wanderer('Wanderer', [[-5, 0, 8], [5, 0, 8], [5, 0, -8], [-5, 0, -8]]);

flophouse.shelter('#FFFFFF', exits=[{ next: true, x: 4 }], extras=hobos)
