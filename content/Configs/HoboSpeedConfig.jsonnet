// The base walking speed of the hobos, in world units per second (before the crew multiplier).
{ type: 'HoboSpeedConfig', speed: 2.2 }
