// A patient of the emergency room, carried on a stretcher to a bed.
local events = import 'lib/events.libsonnet';
{ object: events.patient() }
