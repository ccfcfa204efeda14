// The second shelter. Its one exit, in the south wall, leads back to the first; the player
// arrives beside it.
local flophouse = import 'lib/flophouse.libsonnet';

flophouse.shelter('#D4EBC4', exits=[{ next: false, x: -4 }], playerPosition=[-4, 0, -7])
