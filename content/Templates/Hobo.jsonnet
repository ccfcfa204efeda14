// A hobo that stands where it is put until something sends it on.
local bots = import 'lib/bots.libsonnet';

{ object: bots.hobo(tags=bots.crowd) }
