// The round endless-offer button at the left edge, under the shop's button.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  object: s.object('EndlessOffer_Button', [
    ui.place([0, 0], [150, 150], [28, 600], pivot=[0, 0]),
    ui.panel(p.teal, radius=75, outline=p.white, outlineWidth=7),
    ui.button([]),
  ], [
    s.object('Icon', [ui.place([0.5, 0.5], [150, 90], [0, -14]), ui.label('🎁', size=68)]),
    s.object('Label', [ui.place([0.5, 1], [190, 56], [0, -20]), ui.label('Gifts', size=40, outline=p.ink, outlineWidth=5)]),
  ]),
}
