// The round shop button at the left edge, under the star bar.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  object: s.object('Shop_Button', [
    ui.place([0, 0], [150, 150], [28, 390], pivot=[0, 0]),
    ui.panel(p.coral, radius=75, outline=p.white, outlineWidth=7),
    ui.button([]),
  ], [
    s.object('Icon', [ui.place([0.5, 0.5], [150, 90], [0, -14]), ui.label('🛒', size=68)]),
    s.object('Label', [ui.place([0.5, 1], [170, 56], [0, -20]), ui.label('Shop', size=40, outline=p.ink, outlineWidth=5)]),
  ]),
}
