// An offer that shows once in a shelter: two minutes into the player's third visit.
{ type: 'ShowOfferConfig', showDelay: 120, isOneTimeShow: true, timesUntilShow: 3 }
