// No ads: no more ads between rounds, and a handful of gems with it; bought once for good.
local offerWindow = import 'UI/PopUp/offer_window.libsonnet';
local p = import 'lib/palette.libsonnet';

offerWindow.window('NoAdsPack', 'No ads', '🚫', ['No more ads between rounds'], {
  rewards: ['Configs/Offers/Rewards/NoAds', 'Configs/Offers/Rewards/NoAdsGems'],
}, gems=true, timer=7200, colour=p.coral)
