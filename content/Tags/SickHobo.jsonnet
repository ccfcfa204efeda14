// A sick hobo of the pandemic, carried like an item to the car.
{ type: 'Tag' }
