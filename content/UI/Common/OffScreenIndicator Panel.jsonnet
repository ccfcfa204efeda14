// The layer for markers at the screen's edge that point to places out of sight: an empty box
// over the whole screen, below the windows, that draws nothing and catches no taps of its own.
local s = import 'lib/scene.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  object: s.object('OffScreenIndicator Panel', [ui.stretch()]),
}
