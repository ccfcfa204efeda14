// The taser pad between two fighting hobos of a queue. Stepping on it starts the taser and
// stepping off stops it; once full it ends the fight and removes itself.
local s = import 'lib/scene.libsonnet';
local incidents = import 'lib/incidents.libsonnet';

{
  object: incidents.taserPad('Queue Pad', 'Queue Pad', [s.call('Queue Pad', 'DestroyList', 'Destroyer')],
                             [s.call('Queue Pad', 'ActivateA', 'Work', carried=true)],
                             [s.call('Queue Pad', 'ActivateC', 'Work', carried=true)], ticks=40) + {
    components+: [{ type: 'Work' }, { type: 'Destroyer', ListToDestroy: ['Queue Pad'] }],
  },
}
