// An offer that shows once in a shelter: two and a half minutes into the player's first visit.
{ type: 'ShowOfferConfig', showDelay: 150, isOneTimeShow: true, timesUntilShow: 1 }
