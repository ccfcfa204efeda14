// The shelter's rhythm of trouble: one incident five minutes into each ten-minute cycle, then
// a timed event. Every incident kind takes part, the fire included.
{
  type: 'IncidentManagerConfig',
  EventInterval: 600,
  IncidentDelay: 300,
  Incidents: 'TrashCanDropIncident;SmellyHoboIncident;RoomAnarchyIncident;QueueIncident;FoodFightIncident;FireIncident',
}
