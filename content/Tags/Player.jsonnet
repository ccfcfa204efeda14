// The player: zones that serve only the player (pads, exits) test for this tag.
{ type: 'Tag', ItemType: 0 }
