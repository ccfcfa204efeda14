// The model of the popups that carry no data: an offer opened by the situation does not
// reopen the shop when it is left. The game waits while such a popup is open, so the idle
// warning never comes over a window that waits for the player.
{ type: 'NoPopupModel', reopenShop: false, pauseTime: true }
