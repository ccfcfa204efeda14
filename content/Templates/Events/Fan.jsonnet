// A hobo who comes for a concert: it queues for a ticket and sits down.
local events = import 'lib/events.libsonnet';
{ object: events.fan() }
