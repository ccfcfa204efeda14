// Offers in a shelter: the shelter's offer banner manager, the buying helpers' own banner, and
// pick-ups that pay for a video.
//
//   offers.managers()                        the banner manager, the helpers' manager and banner,
//                                            and the scooter
//   offers.withHelper(pads.buyPad(...))      a pad whose helper offers to finish it
//   offers.videoBag('Money Bag', [x, 0, z])  a bag of money for a video (or gems)
//   offers.gemChest('Gem Chest', [x, 0, z])  a chest of gems to take
//   offers.scooter('Scooter', [x, 0, z])     a ride on the scooter for a video (or gems)
//   offers.timers()                          the countdowns of the special offers
//   offers.shows([['PremiumPack', 'SecondVisit'], ...])
//                                            special offers that open by themselves, each on
//                                            one visit of the shelter (Configs/Offers/Shows)
local banner = import 'UI/PopUp/Banners/banner.libsonnet';
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local playerTag = ['Tags/Player'];
local manager = 'RV Banner Manager';

// The special offers' windows, whose countdowns every shelter keeps running.
local offerWindows = [
  import 'UI/PopUp/Offer_Window_PremiumPack.jsonnet',
  import 'UI/PopUp/Offer_Window_NoAdsPack.jsonnet',
  import 'UI/PopUp/Offer_Window_StrongStaff.jsonnet',
  import 'UI/PopUp/Offer_Window_FastStaff.jsonnet',
  import 'UI/PopUp/Offer_Window_CapacityPack.jsonnet',
  import 'UI/PopUp/Offer_Window_TransportPack.jsonnet',
  import 'UI/PopUp/Offer_Window_SpecialOffer.jsonnet',
];
local helperManager = 'Helper Banner Manager';
local helperView = 'Helper Banner/View';

// A pick-up that, when the player walks onto it, puts its offer on the shelter's banner, and
// that the banner closes again when the player walks off.
local pickUp(name, lookName, model, text, free=false) = s.object(lookName, [
  {
    type: 'MoneyBagType',
    moneyBagSwitchThreshold: 0,
    ActivatorObject: name + '/' + lookName + '/Pad',
    Source: lookName,
    OnHideEvent: [s.call(name + '/' + lookName + '/Pad', 'SetActive', arg=false)],
  },
], [
  s.object('Pad', [
    s.meshRenderer(model),
    s.boxCollider([1.4, 1, 1.4], [0, 0.5, 0], trigger=true),
    {
      type: 'OnEnter_ExitActivator',
      DetectionType: 'trigger',
      CheckTags: [{
        tags: playerTag,
        OnActivate: (if free then [s.call(manager, 'SetFreeBuy', 'RewardedVideoBannerManager', arg=true)] else [])
                    + [s.call(manager, 'ShowBanner', 'RewardedVideoBannerManager', arg={ object: name })],
      }],
      ExitTags: [{ tags: playerTag, OnActivate: [s.call(manager, 'CloseBanner', 'RewardedVideoBannerManager')] }],
    },
  ], [
    s.object('Label', [{
      type: 'WorldText',
      text: text,
      fontSize: 44,
      colour: p.white,
      plateColour: p.green,
      offset: [0, 1.5, 0],
    }]),
  ], active=false),
]);

// The offer of a pick-up: paid for a video, or with gems on the buy button (or taken free).
local pickUpOffer(name, config, free=false) = {
  type: 'RewardedVideoConfig',
  config: config,
  RV_Details: name,
  onRewardedVideoWatched: [s.call(name, 'GiveRVReward', 'RV_ActivatorBySum'), s.call(name, 'HideActivator', 'RV_ActivatorBySum')],
  onBuy: [s.call(name, 'GiveReward', 'RV_ActivatorBySum'), s.call(name, 'HideActivator', 'RV_ActivatorBySum')],
  // A free offer leaves the banner in its usual mode once it closes.
  onBannerClosed: if free then [s.call(manager, 'SetFreeBuy', 'RewardedVideoBannerManager', arg=false)] else [],
};

// Shows the pick-up now and again every `every` seconds once it has been taken.
local repeatShow(name, every, before=[]) = {
  type: 'RepetebleActivator',
  UpdateType: 'Frame',
  activateDelay: every,
  Interact: { activate: before + [s.call(name, 'ShowActivator', 'RV_ActivatorBySum')] },
};

{
  managers():: [
    s.object(manager, [
      { type: 'RewardedVideoBannerManager' },
      { type: 'BannerManagerUIElementsUpdate' },
    ]),
    // The helpers' banner: a view of its own over the shelter, its buttons bound to its manager,
    // hidden whenever it closes (the helpers' offers leave it up otherwise).
    s.object('Helper Banner', [{ type: 'Canvas', sortOrder: 11, referenceSize: [1080, 1920], match: 'expand', clickSound: ui.clickSound }], [
      s.object('View', [ui.stretch()], [banner.card(helperView, manager=helperManager, active=false)]),
    ]),
    s.object(helperManager, [
      banner.references(helperView) + {
        type: 'RewardedVideoBannerManager',
        onBannerAppear: [s.call(helperView + '/Card', 'Restart', 'ScaleAppearAnimation')],
        onBannerClosed: [s.call(helperView + '/Card', 'SetActive', arg=false)],
      },
    ]),
    s.object('Buying Helper Manager', [
      { type: 'BuyingHelperManager', HelperUI: helperManager, CurrentMoneyBagReward: 25 },
    ]),
    // A scooter to ride that turns up behind the player, offered on the banner.
    $.scooter('Scooter', [3, 0, -9]),
  ],

  // A pad whose helper, while the player stands on it with no money left, offers to finish it.
  // Its stay zone, which pays the pad, asks the helper too.
  withHelper(pad):: pad + {
    components: [
      if c.type == 'OnTriggerStayActivator' then c + {
        CheckTags: [t + { OnActivate+: [s.call(pad.name, 'TryShow', 'BuyingHelper')] } for t in c.CheckTags],
      } else c
      for c in pad.components
    ] + [{ type: 'BuyingHelper' }],
  },

  // A bag of money worth the shelter's money-bag reward, shown behind the player.
  videoBag(name, position, every=30):: s.object(name, [
    pickUpOffer(name, 'Configs/Offers/MoneyBag'),
    {
      type: 'MoveToClosestPointBehind',
      config: 'Configs/Offers/BagMover',
      target: 'Player',
      moveAndShowPair: { MovableObject: name + '/Bag/Pad', ShowPart: name + '/Bag' },
    },
    {
      type: 'RV_ActivatorBySum',
      moneyBagTypes: [name + '/Bag'],
      moneyBonus: 10,
      OnGiveRewardBonus: [s.call(name, 'AddMoney', 'RV_ActivatorBySum', carried=true)],
      OnShow: [s.call(name, 'SetMoneyDescription', 'RewardedVideoConfig', carried=true)],
    },
    { type: 'SumActivatorByMoneyBagController' },
    { type: 'MoneyBagConfig' },
    repeatShow(name, every, [s.call(name, 'UpdateReward', 'SumActivatorByMoneyBagController')]),
  ], [
    pickUp(name, 'Bag', 'models/money_bag', '💰 Video') + {
      components: [super.components[0] + { rewardText: name + '/Bag/Pad/Label' }],
    },
  ], position=position),

  // A chest of `gems` gems, a gift the player takes by walking onto it, at its own place.
  gemChest(name, position, gems=5, every=45):: s.object(name, [
    pickUpOffer(name, 'Configs/Offers/GemChest', free=true),
    {
      type: 'RV_ActivatorBySum',
      moneyBagTypes: [name + '/Chest'],
      moneyBonus: gems,
      OnGiveRewardBonus: [s.call(name, 'AddCurrency', 'RV_ActivatorBySum', carried=true)],
    },
    repeatShow(name, every),
  ], [pickUp(name, 'Chest', 'models/gem_chest', '+' + gems + ' 💎', free=true)], position=position),

  // A scooter to ride for a while, for a video or gems, shown behind the player: first `after`
  // seconds into a visit, once the player has found their feet, then every `every` seconds
  // once taken. While a ride lasts the scooter is put away; when it ends the banner offers a
  // longer one.
  scooter(name, position, after=120, every=90):: s.object(name, [
    {
      type: 'RewardedVideoConfig',
      config: 'Configs/Offers/Scooter',
      RV_Details: name,
      onRewardedVideoWatched: [s.call(name, 'HideActivator', 'RV_ActivatorBySum')],
      onBuy: [s.call(name, 'HideActivator', 'RV_ActivatorBySum')],
    },
    {
      type: 'MoveToClosestPointBehind',
      config: 'Configs/Offers/BagMover',
      target: 'Player',
      moveAndShowPair: { MovableObject: name + '/Scooter/Pad', ShowPart: name + '/Scooter' },
    },
    { type: 'RV_ActivatorBySum', moneyBagTypes: [name + '/Scooter'] },
    { type: 'SpeedBoostBannerController', boostType: 1 },
    { type: 'SpeedBoostActivatorController', _moveToClosestPointBehind: name },
    repeatShow(name, every) + { isUpdating: false },
    { type: 'TimedActivator', OnEnd: [s.call(name, 'StartUpdating', 'RepetebleActivator')] },
    { type: 'Interact', ActivateAtStart: true, Events: [s.call(name, 'activate', 'TimedActivator', arg=after)] },
  ], [pickUp(name, 'Scooter', 'models/scooter', '🛴 Ride')], position=position),

  // Starts the countdown of every special offer that shows one, read from the offer's window.
  timers():: s.object('Offer Timers', [{
    type: 'TimersByOffersController',
    offersUninstantiated: [
      { offerId: offer.offerId, timerSeconds: offer.timerTime }
      for offer in [[c for c in w.object.components if c.type == 'SpecialOfferController'][0] for w in offerWindows]
      if offer.isTimerUsed
    ],
  }]),

  // Special offers that open by themselves, each once in the shelter, on the visit and after the
  // delay its show settings name. Give each its own visit, so no visit brings more than one.
  shows(list):: s.object('Offer Shows', [], [
    s.object(show[0] + ' Show', [{
      type: 'ShowOfferController',
      _specialOfferController: 'Offer_Window_' + show[0],
      showOnAwake: true,
      config: 'Configs/Offers/Shows/' + show[1],
    }])
    for show in list
  ]),
}
