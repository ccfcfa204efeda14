// The overlay that points the player at the stage's celebrity: a speech card and a hand that
// swings towards it, on the high interface layer.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  object: s.object('CelebrityHint', [ui.stretch()], [
    s.object('Card', [
      ui.place([0.5, 1], [860, 200], [0, -520]),
      ui.panel(p.cream, radius=50, outline=p.sun, outlineWidth=8, catches=false),
    ], [
      s.object('Star', [ui.place([0, 0.5], [150, 150], [100, 0]), ui.label('🎤', size=100)]),
      s.object('Text', [
        ui.place([0, 0.5], [620, 160], [520, 0]),
        ui.label('A celebrity is here! Go and greet them.', size=54, colour=p.ink, wrap=true) + { autoSize: true },
      ]),
    ]),
    s.object('Hand', [
      ui.place([0.5, 1], [170, 170], [120, -360]),
      ui.label('👆', size=140),
      { type: 'HintHandController' },
    ]),
  ]),
}
