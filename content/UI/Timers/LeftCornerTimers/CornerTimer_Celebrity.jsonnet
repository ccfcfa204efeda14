// The corner countdown of the stage's performance.
local ui = import 'UI/Timers/widgets.libsonnet';
local p = import 'lib/palette.libsonnet';

{ object: ui.timerCard('CornerTimer_Celebrity', '🎤', p.sun) }
