// A hobo that heads for the shelter's exit as soon as it appears, and is gone when it gets there.
local bots = import 'lib/bots.libsonnet';

{ object: bots.hobo('Hobo', leaving=true, tags=bots.crowd) }
