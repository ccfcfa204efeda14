// The reward of a finished hint: a card with the reward, a bar that counts down to its payment
// and a video button that pays a multiple instead. It pops up under the hint card.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'Hint Reward';

{
  object: s.object(root, [
    // Narrow enough to keep clear of the button columns at both edges of the screen.
    ui.place([0.5, 0], [800, 400], [0, 0], pivot=[0.5, 0]),
    ui.panel(p.cream, radius=56, outline=p.green, outlineWidth=9),
    {
      type: 'HintReward',
      config: 'Configs/HintRewardConfig',
      RewardTextBox: root + '/Reward',
      MultipliedRewardTextBox: root + '/Video/Amount',
      ButtonMultiplierTextBox: root + '/Video/Times',
      RewardImageSoft: root + '/Soft',
      RewardImageHard: root + '/Hard',
      CountdownSlider: root + '/Countdown',
      Button: root + '/Video',
    },
  ], [
    s.object('Title', [
      ui.place([0.5, 0], [760, 90], [0, 62]),
      ui.label('Well done!', size=66, colour=p.coral, outline=p.ink, outlineWidth=5),
    ]),
    s.object('Soft', [ui.place([0, 0], [120, 120], [110, 170]), ui.label('💵', size=90)]),
    s.object('Hard', [ui.place([0, 0], [120, 120], [110, 170]), ui.label('💎', size=90)], active=false),
    s.object('Reward', [
      // Between the icon and the video button, shrunk to fit rather than running under it.
      ui.place([0, 0], [340, 110], [355, 170]),
      ui.label('Reward: $100', size=58, colour=p.ink) + { autoSize: true },
    ]),
    s.object('Video', [
      ui.place([1, 0], [240, 150], [-140, 170]),
      ui.panel(p.teal, radius=40, outline=p.white, outlineWidth=7),
      ui.button([]),
    ], [
      s.object('Times', [ui.place([0.5, 0], [220, 70], [0, 42]), ui.label('▶ x5', size=54, outline=p.ink, outlineWidth=4)]),
      s.object('Amount', [ui.place([0.5, 1], [220, 60], [0, -38]), ui.label('$500', size=44, outline=p.ink, outlineWidth=3)]),
    ]),
    s.object('Countdown', [
      ui.place([0.5, 1], [700, 44], [0, -50]),
      { type: 'Slider', interactable: false, fillRect: root + '/Countdown/Fill Area/Fill', maxValue: 1 },
    ], [
      s.object('Background', [ui.stretch(), ui.panel(p.sand, radius=22, outline=p.woodDark, outlineWidth=4, catches=false)]),
      s.object('Fill Area', [ui.stretch(7)], [
        s.object('Fill', [
          { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [0, 1], pivot: [0.5, 0.5], anchoredPosition: [0, 0], sizeDelta: [0, 0] },
          ui.panel(p.sun, radius=15, catches=false),
        ]),
      ]),
    ]),
  ]),
}
