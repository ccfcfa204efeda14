// An incident resolved on pads: each pad's fill.
{ type: 'IncidentWithActivatorsConfig', currencyType: 'hard', reward: 1, activatorCapacity: 40 }
