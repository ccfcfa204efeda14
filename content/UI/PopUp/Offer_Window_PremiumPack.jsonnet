// The premium pack: money, gems and the scooter for good, in one offer the player takes at
// once (the game takes no real payment) or leaves with the cross.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'Offer_Window_PremiumPack';
local panel = root + '/Panel';

{
  object: s.object(root, [
    ui.stretch(),
    {
      type: 'SpecialOfferController',
      offerName: 'PremiumPack',
      offerId: 'PremiumPack',
      isOneTimeOffer: true,
      isDiscounted: true,
      objectsToShowOnDiscount: [panel + '/Discount'],
      isTimerUsed: true,
      timerTime: 3600,
      mainRewardScreenIcon: { Sprite: '👑', Scale: [1, 1], Description: 'Premium pack' },
      rewards: ['Configs/Offers/Rewards/PremiumPackCurrencies', 'Configs/Offers/Rewards/PremiumPackVehicle'],
      moneyPrefix: '💵 ',
      gemPrefix: '💎 ',
      buyButton: panel + '/Take',
      exitButton: panel + '/Close',
      moneyText: panel + '/Money',
      gemText: panel + '/Gems',
      timerText: panel + '/Timer',
    },
  ], [
    s.object('Backdrop', [ui.stretch(), ui.panel('#3B2A2099')]),
    s.object('Panel', [
      ui.place([0.5, 0.5], [920, 1180]),
      ui.panel(p.cream, radius=60, outline=p.sun, outlineWidth=10),
    ], [
      s.object('Title', [ui.place([0.5, 0], [800, 120], [0, 100]), ui.label('Premium pack', size=84, outline=p.ink, outlineWidth=6)]),
      s.object('Crown', [ui.place([0.5, 0], [300, 260], [0, 320]), ui.label('👑', size=190)]),
      s.object('Money', [ui.place([0.5, 0], [700, 100], [0, 520]), ui.label('', size=70, colour=p.ink)]),
      s.object('Gems', [ui.place([0.5, 0], [700, 100], [0, 630]), ui.label('', size=70, colour=p.ink)]),
      s.object('Vehicle', [ui.place([0.5, 0], [700, 100], [0, 740]), ui.label('🛴 Scooter for good', size=60, colour=p.ink)]),
      s.object('Timer', [ui.place([0.5, 0], [600, 70], [0, 850]), ui.label('', size=46, colour=p.wallTrim)]),
      s.object('Discount', [
        ui.place([0, 0], [220, 110], [160, 250]),
        ui.panel(p.coral, radius=30, outline=p.white, outlineWidth=5, catches=false),
      ], [s.object('Text', [ui.stretch(), ui.label('-50%', size=56, outline=p.ink, outlineWidth=5)])], active=false),
      s.object('Take', [
        ui.place([0.5, 1], [440, 150], [0, -120]),
        ui.panel(p.green, radius=50, outline=p.white, outlineWidth=7),
        ui.button([]),
      ], [s.object('Text', [ui.stretch(10), ui.label('Take', size=68, outline=p.ink, outlineWidth=6)])]),
      s.object('Close', [
        ui.place([1, 0], [128, 128], [-70, 70]),
        ui.panel(p.coral, radius=64, outline=p.white, outlineWidth=6),
        ui.button([]),
      ], [s.object('Cross', [ui.stretch(), ui.label('X', size=64, outline=p.ink, outlineWidth=4)])]),
    ]),
  ]),
}
