// Buy pads and the shelter's purchase sequence.
//
// A pad starts hidden until the sequence opens its stage. It shows its price and an icon of
// what it buys, fills as it is paid, takes money while the player stands on it, and on
// purchase shows what it unlocked and hides itself:
//
//   pads.buyPad('Bench Pad', 10, [-3, 0, -4], '🪑', unlocks=['Bench'])
//
// `unlocks` are object paths shown on purchase (and again, without payment, when a bought pad
// is restored); `extraActions` are more calls for its event list and `extraComponents` more
// components on it (a pad's hint, its buying helper). Names are save keys and must be unique
// within a shelter.
//
//   pads.buyingManager([pads.stage('Bench Pad'), pads.stage('Floor Pad', optional=['Plant Pad'])])
//
// puts the stages in order; it must come after the player and the camera rig.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';

local playerTag = ['Tags/Player'];

{
  buyPad(name, price, position, icon, unlocks=[], showPoints=null, extraActions=[], extraComponents=[], yaw=0)::
    local show = if showPoints == null then unlocks else showPoints;
    s.object(
      name,
      [
        {
          type: 'BuyController',
          MaxCapacity: price,
          ShowNextAmount: 1,
          PriceText: name + '/Price',
          MoneyPrefab: 'BuyPads/Banknote',
          PointsToShowOnBuy: show,
          // A soft pop for every banknote paid in.
          OnAdd: [s.call(name, 'Play', 'AudioSource')],
          interact: {
            activate: [s.call(path, 'SetActive', arg=true) for path in unlocks]
                      + [s.call(name, 'SetActive', arg=false)] + extraActions,
          },
        },
        { type: 'BuyControllerData', Key: name },
        { type: 'AudioSource', clip: 'pop', volume: 0.35 },
        s.boxCollider([2, 1, 2], [0, 0.5, 0], trigger=true),
        {
          type: 'OnEnter_ExitActivator',
          DetectionType: 'trigger',
          CheckTags: [{ tags: playerTag, OnActivate: [s.call(name, 'PlayerOn', 'BuyController', carried=true)] }],
          ExitTags: [{ tags: playerTag, OnActivate: [s.call(name, 'PlayerExit', 'BuyController', carried=true)] }],
        },
        {
          type: 'OnTriggerStayActivator',
          CheckTags: [{ tags: playerTag, OnActivate: [s.call(name, 'Add', 'BuyController', arg=1)] }],
        },
        { type: 'MaterialProgressBar', activator: name, sliderSprite: name + '/Fill' },
      ] + extraComponents,
      [
        s.object('Frame', [s.meshRenderer('models/buy_pad', castShadows=false)]),
        s.object('Fill', [s.meshRenderer('models/buy_pad_fill', castShadows=false) + {
          fill: 0,
          fillColour: '#8FD694',
        }]),
        s.object('Icon', [{ type: 'WorldText', text: icon, fontSize: 88, offset: [0, 0.2, 0.3] }]),
        s.object('Price', [{
          type: 'WorldText',
          text: '$' + price,
          fontSize: 50,
          colour: p.white,
          plateColour: p.coral,
          offset: [0, 0.2, -0.6],
        }]),
      ],
      position=position,
      rotation=[0, yaw, 0],
      active=false,
    ),

  // Something a pad unlocks: hidden until bought, then in the shelter for good.
  furniture(name, model, position, yaw=0, size=[1, 1, 1])::
    s.object(name, [
      s.meshRenderer(model),
      s.boxCollider(size, [0, size[1] / 2, 0]),
      { type: 'NavObstacle' },
    ], position=position, rotation=[0, yaw, 0], active=false),

  // A floor area of its own colour, laid over the shelter's floor.
  floorArea(name, size, position, tint)::
    s.object(name, [s.meshRenderer('models/floor_patch', tint=tint, castShadows=false)],
             position=position, scale=[size[0], 1, size[1]], active=false),

  // The money a player starts a shelter with, granted once per shelter file, so that a fresh
  // player can pay for the first pad.
  startMoney(name='Start Money')::
    s.object(name, [
      { type: 'StartMoneyController', config: 'Configs/StartMoneyConfig' },
      {
        type: 'OneTimeActivator',
        Key: 'StartMoneyGranted',
        OnActivated: [s.call(name, 'ApplyStartMoney', 'StartMoneyController')],
      },
      { type: 'OnAwake', onAwake: [s.call(name, 'Activate', 'OneTimeActivator')] },
    ]),

  stage(mandatory, optional=[]):: { Mandatory: mandatory, Optional: optional },

  buyingManager(stages, name='Buying Manager')::
    s.object(name, [{
      type: 'BuyingManager',
      buyControllerConfig: 'Configs/BuyControllerConfig',
      Purchases: stages,
    }]),
}
