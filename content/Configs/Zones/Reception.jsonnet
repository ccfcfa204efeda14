// A reception pad fills in this many ticks of the player standing on it.
{ type: 'ProgressActivatorConfig', Capacity: 12 }
