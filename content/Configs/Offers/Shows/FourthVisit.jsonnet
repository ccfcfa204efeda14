// An offer that shows once in a shelter: two minutes into the player's fourth visit.
{ type: 'ShowOfferConfig', showDelay: 120, isOneTimeShow: true, timesUntilShow: 4 }
