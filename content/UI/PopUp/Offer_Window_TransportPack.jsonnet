// The transport pack: the scooter for good and some gems. The premium pack holds the scooter
// already, so once that is bought this one is not offered.
local offerWindow = import 'UI/PopUp/offer_window.libsonnet';
local p = import 'lib/palette.libsonnet';

offerWindow.window('TransportPack', 'Transport pack', '🛴', ['Scooter for good'], {
  rewards: ['Configs/Offers/Rewards/PremiumPackVehicle', 'Configs/Offers/Rewards/TransportPackGems'],
  notShowWhenBoughtOffers: ['Offer_Window_PremiumPack'],
}, gems=true, timer=1800, discount='-30%', colour=p.sky)
