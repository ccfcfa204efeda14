// Now and then a served visitor leaves a tip: a banknote thrown on the floor beside the station.
{ type: 'RoomTipsConfig', TipChance: 0.35, TipMoneylAmount: 5 }
