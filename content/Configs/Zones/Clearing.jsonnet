// A dirty station is clean after this many ticks of the player standing at it.
{ type: 'ProgressActivatorConfig', Capacity: 16 }
