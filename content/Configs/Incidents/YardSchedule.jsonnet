// The practice yard's quick rhythm: a fire three seconds into each half-minute cycle.
{ type: 'IncidentManagerConfig', EventInterval: 30, IncidentDelay: 3, Incidents: 'FireIncident' }
