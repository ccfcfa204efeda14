// The model of the popups that carry no data: an offer opened by the situation does not
// reopen the shop when it is left.
{ type: 'NoPopupModel', reopenShop: false }
