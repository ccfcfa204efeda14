// The corner countdown of a bonus that runs for a while after a rewarded video.
local ui = import 'UI/Timers/widgets.libsonnet';
local p = import 'lib/palette.libsonnet';

{ object: ui.timerCard('CornerTimer_Boost', '⚡', p.teal) }
