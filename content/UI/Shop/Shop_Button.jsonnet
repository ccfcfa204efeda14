// The round shop button at the right edge, beside the hint card, clear of it and of the star bar.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  object: s.object('Shop_Button', [
    ui.place([1, 0], [124, 124], [-14, 330], pivot=[1, 0]),
    ui.panel(p.coral, radius=62, outline=p.white, outlineWidth=6),
    ui.button([]),
  ], [
    s.object('Icon', [ui.place([0.5, 0.5], [124, 76], [0, -12]), ui.label('🛒', size=56)]),
    s.object('Label', [ui.place([0.5, 1], [140, 48], [0, -16]), ui.label('Shop', size=34, outline=p.ink, outlineWidth=4)]),
  ]),
}
