// The corner countdown of a timed scooter ride: minutes and seconds and a draining bar; hidden
// until a ride starts, and never shown for the scooter kept for good.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';
local widgets = import 'UI/Timers/widgets.libsonnet';

local name = 'CornerTimer_SpeedBoost';

{
  object: s.object('SpeedBoost Corner', [
    ui.place([0, 0], [320, 130], [28, 360], pivot=[0, 0]),
    { type: 'SpeedBoostTimerController', cornerTimer: 'SpeedBoost Corner/' + name, slider: 'SpeedBoost Corner/' + name + '/Bar' },
  ], [
    widgets.timerCard(name, '🛴', p.sun) + {
      components: [c for c in super.components if c.type != 'UI_CornerTimer'] + [
        { type: 'UI_CornerTimer', timerText: 'SpeedBoost Corner/' + name + '/Time' },
      ],
      children+: [
        s.object('Bar', [
          ui.place([0.5, 1], [280, 16], [0, 4]),
          ui.panel(p.sand, radius=8, catches=false),
          { type: 'Slider', fillRect: 'SpeedBoost Corner/' + name + '/Bar/Fill', value: 1 },
        ], [s.object('Fill', [ui.stretch(), ui.panel(p.sun, radius=8, catches=false)])]),
      ],
    },
  ]),
}
