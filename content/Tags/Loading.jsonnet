// Worn by the truck loader: the recycler's boxes are handed to it and the truck takes them from
// it, as for the player.
{ type: 'Tag' }
