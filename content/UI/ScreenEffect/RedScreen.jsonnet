// The emergency room's warning: the whole screen flushes red twice and fades out.
local s = import 'lib/scene.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  object: s.object('RedScreen', [
    ui.stretch(),
    ui.panel('#E0303066', 0, null, 0, false),
    { type: 'TweenAnimation', animationType: 'Fade', endAlpha: 0, duration: 0.6, loops: 4, loopType: 'Yoyo', ease: 'InOutSine' },
  ], layer='UI'),
}
