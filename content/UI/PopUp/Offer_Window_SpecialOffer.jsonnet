// The special offer: a big bag of money and gems on a short countdown; bought once.
local offerWindow = import 'UI/PopUp/offer_window.libsonnet';
local p = import 'lib/palette.libsonnet';

offerWindow.window('SpecialOffer', 'Special offer', '🎁', [], {
  rewards: ['Configs/Offers/Rewards/SpecialOfferCurrencies'],
}, money=true, gems=true, timer=600, discount='-70%', colour=p.coral)
