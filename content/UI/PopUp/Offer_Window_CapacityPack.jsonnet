// Big hands: the player carries three more things at a time, with some money; bought once.
local offerWindow = import 'UI/PopUp/offer_window.libsonnet';
local p = import 'lib/palette.libsonnet';

offerWindow.window('CapacityPack', 'Big hands', '🎒', ['Carry 3 more at a time'], {
  rewards: ['Configs/Offers/Rewards/CapacityPack', 'Configs/Offers/Rewards/CapacityPackMoney'],
}, money=true, colour=p.green)
