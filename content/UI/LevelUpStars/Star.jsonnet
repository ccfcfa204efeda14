// One star that flies from a purchase to the level bar.
local s = import 'lib/scene.libsonnet';
local ui = import 'UI/ui.libsonnet';

{ object: s.object('Star', [ui.place([0, 0], [110, 110]), ui.label('⭐', size=92)], scale=[0.2, 0.2, 1]) }
