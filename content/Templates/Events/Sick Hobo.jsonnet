// A sick hobo of the pandemic, to be carried to the car.
local events = import 'lib/events.libsonnet';
{ object: events.sickHobo() }
