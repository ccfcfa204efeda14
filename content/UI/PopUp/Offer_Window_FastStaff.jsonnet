// Fast staff: every worker moves half as fast again until the game is closed, so it can be
// taken again in a later game.
local offerWindow = import 'UI/PopUp/offer_window.libsonnet';
local p = import 'lib/palette.libsonnet';

offerWindow.window('FastStaff', 'Fast staff', '⚡', ['Staff move 50% faster', 'Until you close the game'], {
  isOneTimeOffer: false,
  rewards: ['Configs/Offers/Rewards/FastStaff'],
}, colour=p.teal)
