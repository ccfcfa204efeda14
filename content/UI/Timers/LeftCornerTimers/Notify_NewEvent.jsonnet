// A corner notice that an event is waiting in the shelter.
local ui = import 'UI/Timers/widgets.libsonnet';
local p = import 'lib/palette.libsonnet';

{ object: ui.cornerCard('Notify_NewEvent', '❗', p.coral, 'New event!') }
