// An offer that shows once in a shelter: a minute and a half into the player's second visit,
// when the shelter is known and the first purchases are behind.
{ type: 'ShowOfferConfig', showDelay: 90, isOneTimeShow: true, timesUntilShow: 2 }
