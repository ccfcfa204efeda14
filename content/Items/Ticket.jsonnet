// A concert ticket for the stage.
local events = import 'lib/events.libsonnet';
{ object: events.ticket() }
