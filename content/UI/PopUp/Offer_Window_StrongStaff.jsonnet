// Strong staff: this shelter's carrying workers carry half as much again. It lasts for the
// shelter it is taken in, so it can be taken again in another.
local offerWindow = import 'UI/PopUp/offer_window.libsonnet';
local p = import 'lib/palette.libsonnet';

offerWindow.window('StrongStaff', 'Strong staff', '💪', ['Staff carry 50% more', 'In this shelter'], {
  isOneTimeOffer: false,
  rewards: ['Configs/Offers/Rewards/StrongStaff'],
}, colour=p.teal)
