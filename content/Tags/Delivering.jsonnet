// Worn by a courier while it fills up at the stove or hands meals over at the counter.
{ type: 'Tag' }
