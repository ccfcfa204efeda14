// The star of a concert on the stage.
local events = import 'lib/events.libsonnet';
{ object: events.celebrity() }
