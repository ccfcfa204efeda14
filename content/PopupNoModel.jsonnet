// The model of popups that carry no data of their own.
{ type: 'NoPopupModel', reopenShop: false }
