// The hint card's side of a shelter, and its tutorial.
//
//   hints.manager()  — the shelter's hint card manager; put it in the shelter's `leading`
//                      objects, before the purchase sequence that fills it.
//   hints.padHint('Bench Pad', 'Buy a bench', '🪑')
//                    — the simple hint of a mandatory pad: add it to the pad's components and
//                      wire the pad's purchase to `Activate` (see `activate`).
//   hints.group('Tutorial Money', [hints.hint('Collect', 'Pick up the money', '💵', 'Money')])
//                    — a tutorial group; `look` is the object the camera shows when the card
//                      is pressed.
//   hints.tutorial([hints.stage('Start', [calls...]), ...], secondRun=[calls...])
//                    — "MainTutorialManager": the first stage fires when the shelter starts,
//                      the others when `hints.advance(n)` is called with their number.
//   hints.arrow('Arrow Money', [x, y, z]) — a pointer over a place, hidden until shown.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';

local managerName = 'Hints Manager';
local tutorialName = 'MainTutorialManager';

{
  managerName:: managerName,
  tutorialName:: tutorialName,

  manager()::
    s.object(managerName, [{ type: 'HintsManager', DefaultBG: p.cream, IncidentBG: '#F9C6B8' }]),

  padHint(pad, text, icon, reward=100, startTutorial=false, group=null)::
    {
      type: 'BuyControllerHint',
      Key: pad + '_Hint',
      LoadInManager: false,
      SaveInManager: false,
      HintText: text,
      Icon: icon,
      Reward: reward,
      StartTutorial: startTutorial,
    } + (if group != null then { tutorialGroup: group } else {}),

  // The call that completes a pad's hint; put it in the pad's purchase actions.
  activate(pad):: s.call(pad, 'Activate', 'BuyControllerHint'),

  hint(name, text, icon, look=null, slider=1, reward=100, showReward=true)::
    { Name: name, HintText: text, Icon: icon, SliderMaxValue: slider, Reward: reward, ShowReward: showReward }
    + (if look != null then { CameraLookPoint: look } else {}),

  group(name, hints):: s.object(name, [{ type: 'HintsGrop', Hints: hints }]),

  // Calls on the card, for stage and scene wiring.
  open():: s.call(managerName, 'Open', 'HintsManager'),
  startGroup(group):: s.call(managerName, 'StartTutorialHints', 'HintsManager', arg={ object: group }),
  next():: s.call(managerName, 'ShowNextTutorialHint', 'HintsManager'),
  end():: s.call(managerName, 'EndTutorialHints', 'HintsManager'),
  advance(stage):: s.call(tutorialName, 'ActivateByPriority', 'TutorialManager', arg=stage),
  show(path, active=true):: s.call(path, 'SetActive', arg=active),

  stage(name, calls):: { name: name, Actions: calls },

  tutorial(stages, secondRun=[], onEnd=[])::
    s.object(tutorialName, [{
      type: 'TutorialManager',
      Key: 'MainTutorial',
      LoadInManager: false,
      SaveInManager: false,
      LoadInStart: true,
      Stages: stages,
      SecondRun: secondRun,
      OnEndTutorial: onEnd,
    }]),

  // Leant back from the camera, so that it is seen from the side and points down at the place.
  arrow(name, position)::
    s.object(name, [s.meshRenderer('models/hint_arrow')], position=position, rotation=[36, 0, 0], active=false),

  // A buy pad (as `pads.buyPad` makes it) with its hint: buying it completes the hint, then
  // runs `extraActions`.
  onPad(pad, hint, extraActions=[])::
    pad + {
      components: [
        if c.type == 'BuyController' then c + { interact+: { activate+: [$.activate(pad.name)] + extraActions } } else c
        for c in super.components
      ] + [hint],
    },

  // The first steps of a new player: the card and an arrow lead to the money at `moneyAt`,
  // then to the first pad, whose purchase must call `advance(1)` and `advance(2)` (that ends
  // the tutorial, also for a player who skipped the money). Later visits just open the card.
  firstSteps(moneyAt, pad, padAt)::
    local group = 'Tutorial First Steps';
    [
      s.object('Tutorial Money Point', position=moneyAt),
      $.group(group, [
        $.hint('Collect', 'Walk to the money to pick it up', '💵', look='Tutorial Money Point', showReward=false),
        $.hint('Pay', 'Stand still on the pad to pay for it', '👣', look=pad, showReward=false),
      ]),
      $.arrow('Arrow To Money', [moneyAt[0], 1.2, moneyAt[2]]),
      $.arrow('Arrow To Pad', [padAt[0], 0.6, padAt[2]]),
      $.zone('Tutorial Money Zone', moneyAt, [2.4, 2, 2.4], 1),
      $.tutorial([
        $.stage('Find the money', [$.startGroup(group), $.show('Arrow To Money')]),
        $.stage('Pay at the pad', [$.next(), $.show('Arrow To Money', false), $.show('Arrow To Pad')]),
        $.stage('Done', [$.end(), $.show('Arrow To Money', false), $.show('Arrow To Pad', false)]),
      ], secondRun=[$.open()]),
    ],

  // A zone that advances the tutorial to `stage` when the player walks into it.
  zone(name, position, size, stage)::
    s.object(name, [
      s.boxCollider(size, [0, size[1] / 2, 0], trigger=true),
      {
        type: 'OnEnter_ExitActivator',
        DetectionType: 'trigger',
        CheckTags: [{ tags: ['Tags/Player'], OnActivate: [$.advance(stage)] }],
      },
    ], position=position),
}
