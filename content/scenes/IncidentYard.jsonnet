// A practice yard for the incidents, outside the shelters' map: one bedroom that catches fire
// a few seconds into each cycle, with its pad to put it out, and a trash can by a lounge.
local bots = import 'lib/bots.libsonnet';
local flophouse = import 'lib/flophouse.libsonnet';
local hints = import 'lib/hints.libsonnet';
local incidents = import 'lib/incidents.libsonnet';
local p = import 'lib/palette.libsonnet';
local s = import 'lib/scene.libsonnet';

// The yard is no shelter of the map: it keeps the floor, player and cameras of one, without the
// shelter's own start, saves and rewards.
local yard = flophouse.shelter(p.floorSleep, leading=[hints.manager()], extras=[
  bots.exit([-6, 0, 10.5]),
  s.object('Bedroom A', [{ type: 'RoomController', config: 'Configs/Incidents/YardRoomIncome' }], [
    s.object('Bed', [s.meshRenderer('models/bed')]),
    incidents.fireFittings('Bedroom A/Fire'),
  ], position=[4, 0, 6]),
  s.object('Bedrooms', [{ type: 'Event', isOpened: true, Rooms: ['Bedroom A'] }]),
  incidents.fire('Bedrooms'),
  // A lounge whose next admitted hobo can be sent to throw trash about, out of the schedule.
  s.object('Lounge', [{ type: 'Event', isOpened: true }]),
  incidents.trashDrop('Trash Drop Incident', 'Lounge', [-4, 0, 4]),
] + incidents.scheduler(['Fire Incident'], config='Configs/Incidents/YardSchedule'));

{ objects: [o for o in yard.objects if !std.member(['Shelter Start', 'Saves', 'Reward Manager'], o.name)] }
