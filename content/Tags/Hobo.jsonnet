// A hobo of the shelter: what a smell or thrown trash can stun.
{ type: 'Tag' }
