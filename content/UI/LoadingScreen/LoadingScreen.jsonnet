// The cover over a shelter that has just loaded: the warm floor colour with the game's name and
// a turning spinner. It holds for a moment, fades out on its own and removes itself.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'LoadingScreen';

{
  object: s.object(root, [
    ui.stretch(),
    { type: 'CanvasGroup' },
    ui.panel(p.sand),
    { type: 'LoadingScreenTween', holdSeconds: 0.4, fadeSeconds: 0.4 },
    { type: 'LoadingScreenController', tween: root },
  ], [
    s.object('Title', [ui.place([0.5, 0.5], [900, 200], [0, -160]), ui.label('Shelter', size=140, colour=p.white, outline=p.wallTrim, outlineWidth=10)]),
    s.object('Spinner', [
      ui.place([0.5, 0.5], [150, 150], [0, 120]),
      ui.panel(p.wall, radius=75, outline=p.wallTrim, outlineWidth=16, catches=false),
      { type: 'LoadingCircleController' },
    ], [
      s.object('Dot', [ui.place([0.5, 0], [40, 40], [0, 10]), ui.panel(p.coral, radius=20, catches=false)]),
    ]),
  ]),
}
