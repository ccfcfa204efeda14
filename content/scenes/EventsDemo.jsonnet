// A floor that shows the timed events side by side: the emergency room at the north end, the
// stage at the south end, the pandemic's car by the east wall and the scheduler that starts them, for trying the events out of turn (keys 1 and 2 start and
// end the emergency room).
local bots = import 'lib/bots.libsonnet';
local events = import 'lib/events.libsonnet';
local flophouse = import 'lib/flophouse.libsonnet';
local hints = import 'lib/hints.libsonnet';
local offers = import 'lib/offers.libsonnet';
local pads = import 'lib/buy_pads.libsonnet';
local s = import 'lib/scene.libsonnet';

local scheduler = s.object('Incidents', [{
  type: 'IncidentsManager',
  ActivateAtStart: false,
  events: ['Emergency Room', 'Stage', 'Pandemic'],
}]);

flophouse.shelter('#FFFFFF', leading=[hints.manager()], playerPosition=[0, 0, -2],
                  extras=[bots.exit([-6.5, 0, -10])] + offers.managers()
                         + events.emergencyRoom('Emergency Room', [0, 0, 5.5])
                         + events.stage('Stage', [-1, 0, -7], firstRunAtStart=true)
                         + events.pandemic('Pandemic', [5.5, 0, -1.5], 'Emergency Room',
                                           spawns=[[-6.5, -1.5], [6.5, 10.5], [-6.5, 10.5]],
                                           wander=[[-5, -2], [3, -2], [0, 0], [-3, 0]], hobos=6)
                         + [scheduler, pads.buyingManager([])])
