// The flight of rewards into the currency bar: whoever pays a reward flies a few icons of its
// currency from where it was shown to that currency's pill. The two points are this object's
// own, moved for each flight.
local s = import 'lib/scene.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'CollectiblesSpawner';

{
  object: s.object(root, [
    ui.stretch(),
    {
      type: 'UICollectiblesSpawner',
      StartPoint: root + '/Start',
      EndPoint: root + '/End',
      RandomizeStartPositionValue: 120,
      moveFromCenter: { duration: 0.35, ease: 'OutQuad', jumpPower: 80 },
      scaleONTween: { duration: 0.3, ease: 'OutBack', Scale: [1, 1, 1] },
      scaleOFFTween: { duration: 0.25, ease: 'InBack', Scale: [0.4, 0.4, 1] },
      jumpTween: { duration: 0.7, ease: 'InOutSine' },
    },
  ], [
    s.object('Start', [ui.place([0.5, 0.5], [10, 10])]),
    s.object('End', [ui.place([0.5, 0], [10, 10], [0, 90])]),
  ]),
}
