// Worn by a supplier: the towel table hands it towels and the showers' shelf takes them, as for
// the player.
{ type: 'Tag' }
