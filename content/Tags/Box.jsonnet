// A box the recycler pressed, for the trucks; analytics counts it as pressed resource (kind 2).
{ type: 'Tag', ItemType: 2 }
