// The hint card: what to do next, under the currency bar at the top of the screen. A round
// icon badge, the hint's text and a progress bar with its count; a green tick shows when a
// hint is done, and reward popups come up just below the card. The whole card is a button that
// shows the hint's target. The card is drawn at 0.8 of its size when shown.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'HINTS';
local card = root + '/Card';

{
  object: s.object(root, [
    ui.stretch(),
    {
      type: 'HintsController',
      PopUpRoot: card,
      Completed: card + '/Completed',
      Image: card,
      Icon: card + '/Badge/Icon',
      Text: card + '/Text',
      Slider: card + '/Progress',
      SliderText: card + '/Progress/Count',
      RewardParent: root + '/Rewards',
      BaseButton: card,
    },
  ], [
    s.object('Card', [
      ui.place([0.5, 0], [1000, 270], [0, 530]),
      ui.panel(p.cream, radius=60, outline=p.wallTrim, outlineWidth=9),
      { type: 'Button', pressScale: 0.96 },
    ], [
      s.object('Badge', [
        ui.place([0, 0.5], [190, 190], [130, 0]),
        ui.panel(p.sun, radius=95, outline=p.ink, outlineWidth=6, catches=false),
      ], [
        s.object('Icon', [ui.stretch(), ui.label('💵', size=110)]),
      ]),
      s.object('Text', [
        ui.place([0, 0], [700, 140], [260, 26], pivot=[0, 0]),
        ui.label('', size=60, colour=p.ink, wrap=true) + {
          horizontal: 'start', autoSize: true, minFontSize: 40, lineSpacing: 0.95,
        },
      ]),
      s.object('Progress', [
        ui.place([0, 1], [500, 64], [260, -34], pivot=[0, 1]),
        { type: 'Slider', interactable: false, fillRect: card + '/Progress/Fill Area/Fill' },
      ], [
        s.object('Background', [ui.stretch(), ui.panel(p.sand, radius=32, outline=p.woodDark, outlineWidth=5, catches=false)]),
        s.object('Fill Area', [ui.stretch(9)], [
          s.object('Fill', [
            { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [0, 1], pivot: [0.5, 0.5], anchoredPosition: [0, 0], sizeDelta: [0, 0] },
            ui.panel(p.green, radius=23, catches=false),
          ]),
        ]),
        s.object('Count', [
          ui.place([1, 0.5], [200, 64], [120, 0]),
          ui.label('0/1', size=54, colour=p.ink, outline=p.white, outlineWidth=4),
        ]),
      ]),
      s.object('Completed', [
        ui.place([1, 0], [150, 150], [-20, 20]),
        ui.panel(p.green, radius=75, outline=p.white, outlineWidth=8, catches=false),
      ], [
        s.object('Tick', [ui.stretch(), ui.label('✔', size=96, outline=p.ink, outlineWidth=5)]),
      ], active=false),
    ]),
    s.object('Rewards', [ui.place([0.5, 0], [900, 420], [0, 880])]),
  ]),
}
