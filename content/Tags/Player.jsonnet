// The player's character: what pads, stacks and zones wait for.
{ type: 'Tag' }
