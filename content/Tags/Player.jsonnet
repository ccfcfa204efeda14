// The player: zones that only the player may trigger (buy pads) look for this tag.
{ type: 'Tag' }
