// A hobo with a need: what the waiting spot by its room sends in once the room is open.
{ type: 'Tag' }
