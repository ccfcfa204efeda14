// The bar of a running timed event, at the bottom of the screen, clear of the currency bar,
// the hint card and the settings button: the
// event's countdown, then the progress bar with its three goals at 12 %, 50 % and 90 %. Each
// goal shows its reward above it and its count in a badge, with a hobo or a ticket under it;
// reaching a goal ticks its badge, and the last goal reached glows.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'Event_Slider';
local bar = root + '/Panel/Bar';
local marks = [0.12, 0.5, 0.9];

local mark(i) =
  local name = 'Mark ' + (i + 1);
  local path = bar + '/' + name;
  s.object(name, [
    ui.place([marks[i], 0.5], [64, 64], [0, 0]),
    {
      type: 'Interact',
      Events: [s.call(path + '/Done', 'SetActive', arg=true), s.call(path + '/Glow', 'SetActive', arg=true)],
    },
  ], [
    s.object('Glow', [ui.place([0.5, 0.5], [84, 84]), ui.panel(p.sun, 42, null, 0, false)], active=false),
    s.object('Badge', [ui.stretch(), ui.panel(p.white, 32, p.ink, 4, false)]),
    s.object('Count', [ui.stretch(6), ui.label('0', 32, p.ink) + { autoSize: true }]),
    s.object('Done', [ui.place([1, 0], [34, 34], [-4, 4]), ui.panel(p.green, 17, p.ink, 3, false)], [
      s.object('Tick', [ui.stretch(), ui.label('✓', 26, p.white)]),
    ], active=false),
    s.object('Reward', [ui.place([0.5, 0.5], [150, 44], [0, -64]), ui.label('0', 34, p.white, p.ink, 5) + { autoSize: true }]),
    s.object('Hobo', [ui.place([0.5, 0.5], [40, 40], [0, 52]), ui.label('🧑', 30)], active=false),
    s.object('Ticket', [ui.place([0.5, 0.5], [40, 40], [0, 52]), ui.label('🎟️', 30)], active=false),
    // Fired when a later goal is reached: this one keeps its tick but stops glowing.
    s.object('Off', [{ type: 'Interact', Events: [s.call(path + '/Glow', 'SetActive', arg=false)] }]),
  ]);

{
  object: s.object(root, [ui.stretch(), {
    type: 'EventSlider',
    slider: bar,
    sliderBackground: bar + '/Background',
    Checkpoints: [{
      CheckMarkOn: bar + '/Mark ' + (i + 1),
      CheckMarkOff: bar + '/Mark ' + (i + 1) + '/Off',
      RewardText: bar + '/Mark ' + (i + 1) + '/Reward',
      CountText: bar + '/Mark ' + (i + 1) + '/Count',
    } for i in [0, 1, 2]],
    HoboIcons: [bar + '/Mark ' + (i + 1) + '/Hobo' for i in [0, 1, 2]],
    TicketIcons: [bar + '/Mark ' + (i + 1) + '/Ticket' for i in [0, 1, 2]],
    Timer: root + '/Panel/Timer Pad/Time',
    TimerPad: root + '/Panel/Timer Pad',
  }], [
    s.object('Panel', [
      ui.place([0.5, 1], [640, 230], [0, -70], pivot=[0.5, 1]),
      ui.panel('#3B2A20CC', 36, p.ink, 5, false),
    ], [
      s.object('Timer Pad', [ui.place([0.5, 0], [170, 58], [0, 12], pivot=[0.5, 0]), ui.panel(p.coral, 29, p.ink, 4, false)], [
        s.object('Time', [ui.stretch(4), ui.label('01:00', 40, p.white, p.ink, 4) + { autoSize: true }, {
          type: 'UI_Timer',
          text: root + '/Panel/Timer Pad/Time',
        }]),
      ], active=false),
      s.object('Bar', [
        ui.place([0, 0], [580, 36], [30, 130], pivot=[0, 0]),
        { type: 'Slider', interactable: false, fillRect: bar + '/Fill Area/Fill' },
      ], [
        s.object('Background', [ui.stretch(), ui.panel(p.cream, 18, p.ink, 3, false)]),
        s.object('Fill Area', [ui.stretch(4)], [
          s.object('Fill', [{ type: 'RectTransform', anchorMin: [0, 0], anchorMax: [0, 1], sizeDelta: [0, 0] }, ui.panel(p.green, 14, null, 0, false)]),
        ]),
      ] + [mark(i) for i in [0, 1, 2]]),
    ]),
  ], layer='UI'),
}
