// The run-wide interface root: one canvas at the portrait design size, drawn above the scenes'
// own canvases. The runtime UI adds one layer container per priority under it. Its buttons click.
local s = import 'lib/scene.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  object: s.object('--- Runtime UI ---', [
    { type: 'Canvas', sortOrder: 10, referenceSize: [1080, 1920], match: 'expand', clickSound: ui.clickSound },
  ]),
}
