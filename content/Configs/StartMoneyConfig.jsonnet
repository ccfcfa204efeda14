// The soft money a player starts a shelter with.
{ type: 'StartMoneyConfig', cost: 100 }
