// The round endless-offer button at the right edge, under the shop's button.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  object: s.object('EndlessOffer_Button', [
    ui.place([1, 0], [124, 124], [-14, 490], pivot=[1, 0]),
    ui.panel(p.teal, radius=62, outline=p.white, outlineWidth=6),
    ui.button([]),
  ], [
    s.object('Icon', [ui.place([0.5, 0.5], [124, 76], [0, -12]), ui.label('🎁', size=56)]),
    s.object('Label', [ui.place([0.5, 1], [140, 48], [0, -16]), ui.label('Gifts', size=34, outline=p.ink, outlineWidth=4)]),
  ]),
}
