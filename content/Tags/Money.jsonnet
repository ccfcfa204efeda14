// Marks the tips lying in rooms, which the tips collector gathers.
{ type: 'Tag' }
