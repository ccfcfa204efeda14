// One layer of the run-wide interface: an empty box over the whole screen that holds the
// elements of its priority. It draws nothing and catches no taps of its own.
local s = import 'lib/scene.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  object: s.object('CommonUIContainer', [ui.stretch()]),
}
