// A hobo that walks the shelter's zones, handed its route by the spawner that makes it.
local bots = import 'lib/bots.libsonnet';

{ object: bots.visitor() }
