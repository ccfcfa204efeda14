// The premium pack: money, gems and the scooter for good, in one offer the player takes at
// once (the game takes no real payment) or leaves with the cross.
local offerWindow = import 'UI/PopUp/offer_window.libsonnet';

offerWindow.window('PremiumPack', 'Premium pack', '👑', ['🛴 Scooter for good'], {
  rewards: ['Configs/Offers/Rewards/PremiumPackCurrencies', 'Configs/Offers/Rewards/PremiumPackVehicle'],
}, money=true, gems=true, timer=3600, discount='-50%')
