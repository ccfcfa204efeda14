// A box of medicine for the emergency room's patients.
local events = import 'lib/events.libsonnet';
{ object: events.medicine('Bandage') }
