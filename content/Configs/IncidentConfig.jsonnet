// What putting an incident right pays through its hint.
{ type: 'IncidentConfig', currencyType: 'hard', reward: 1 }
