// The panel in the screen's left corner that holds the small countdowns and notices, stacked
// from the top down below the currency bar.
local s = import 'lib/scene.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  object: s.object('Corner_Timers', [
    ui.place([0, 0], [340, 900], [24, 300], pivot=[0, 0]),
    { type: 'VerticalLayout', spacing: 16, childAlignment: 'upperLeft', controlChildWidth: false, controlChildHeight: false },
  ]),
}
