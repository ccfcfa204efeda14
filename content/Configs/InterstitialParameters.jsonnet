// Which interstitial placements are on, separated by ";". The first name is the switch over all
// of them: without it no interstitial is ever shown. Picking up and dropping items happen too
// often to break into, so those placements stay off.
local enabled = [
  'InterstitialEnabled',
  'InterstitialOnPopUpClose',
  'InterstitialOnPlayerIdle',
  'InterstitialOnDontChoseRV',
  'InterstitialOnUpgradeRoom',
  'InterstitialOnStaffHire',
  'InterstitialOnIncidentCompleted_Global',
  'InterstitialOnIncidentCompleted_FoodFight',
  'InterstitialOnIncidentCompleted_QueueFight',
  'InterstitialOnIncidentCompleted_RoomAnarchy',
  'InterstitialOnIncidentCompleted_SmellyHobo',
  'InterstitialOnIncidentCompleted_TrashCanDrop',
];
{
  type: 'InterstitialParameters',
  enabledParameters: std.join(';', enabled),
}
