// The first shelter. Its one exit, in the north wall, leads on to the second.
local flophouse = import 'lib/flophouse.libsonnet';

flophouse.shelter('#FFFFFF', exits=[{ next: true, x: 4 }])
