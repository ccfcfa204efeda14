// The star level bar in the top-left corner, under the money: a star badge with the level in it and a bar of
// the points gathered towards the next level ("3/8"). Stars earned by purchases pop out near
// the middle of the screen and fly into the badge.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = '--HOTELLEVEL--';
local card = root + '/Card';

{
  object: s.object(root, [
    ui.stretch(),
    {
      type: 'LevelStarsController',
      slider: card + '/Bar',
      xpText: card + '/Bar/Points',
      levelText: card + '/Badge/Level',
    },
  ], [
    s.object('Card', [
      ui.place([0, 0], [440, 104], [28, 250], pivot=[0, 0]),
      ui.panel(p.wall, radius=52, outline=p.ink, outlineWidth=5, catches=false),
    ], [
      s.object('Bar', [
        ui.place([0, 0.5], [300, 58], [112, 0], pivot=[0, 0.5]),
        { type: 'Slider', interactable: false, fillRect: card + '/Bar/Fill Area/Fill' },
      ], [
        s.object('Background', [ui.stretch(), ui.panel(p.cream, radius=29, outline=p.woodDark, outlineWidth=4, catches=false)]),
        s.object('Fill Area', [ui.stretch(7)], [
          s.object('Fill', [
            { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [0, 1], sizeDelta: [0, 0] },
            ui.panel(p.sun, radius=22, catches=false),
          ]),
        ]),
        s.object('Points', [ui.stretch(), ui.label('0/0', size=40, colour=p.ink, outline=p.white, outlineWidth=3)]),
      ]),
      s.object('Badge', [
        ui.place([0, 0.5], [132, 132], [8, 0], pivot=[0, 0.5]),
        ui.panel(p.sun, radius=66, outline=p.ink, outlineWidth=5, catches=false),
      ], [
        s.object('Star', [ui.stretch(), ui.label('⭐', size=96)]),
        s.object('Level', [ui.stretch(), ui.label('1', size=50, outline=p.ink, outlineWidth=6)]),
      ]),
    ]),
    s.object('Stars', [
      ui.stretch(),
      {
        type: 'UICollectiblesSpawner',
        SpawnObject: 'UI/LevelUpStars/Star',
        StartPoint: root + '/Stars/Start',
        EndPoint: card + '/Badge',
        RandomizeStartPositionValue: 140,
        moveFromCenter: { duration: 0.35, ease: 'OutQuad', jumpPower: 90 },
        scaleONTween: { duration: 0.3, ease: 'OutBack', Scale: [1.2, 1.2, 1] },
        scaleOFFTween: { duration: 0.25, ease: 'InBack', Scale: [0.5, 0.5, 1] },
        jumpTween: { duration: 0.75, ease: 'InOutSine' },
        // The till rings as the stars of a purchase pop out; they pop out together, so it is soft.
        OnStart: [s.call(root + '/Stars', 'Play', 'AudioSource')],
      },
      { type: 'AudioSource', clip: 'cash_register', volume: 0.3 },
    ], [
      s.object('Start', [ui.place([0.5, 0.5], [10, 10], [0, 40])]),
    ]),
  ]),
}
