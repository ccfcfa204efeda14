// A gem, flown from a claimed reward into the currency bar.
local s = import 'lib/scene.libsonnet';
local ui = import 'UI/ui.libsonnet';

{ object: s.object('Gem', [ui.place([0, 0], [110, 110]), ui.label('💎', size=88)], scale=[0.2, 0.2, 1]) }
