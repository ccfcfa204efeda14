// How long the emergency room's patients wait for their medicine, in seconds.
{ type: 'EmergencyEventConfig', EventDurationInSeconds: 60 }
