// The smelly hobo's route over the shelter's six patrol points, its smell and its pace.
{ type: 'SmellyHoboIncidentConfig', openedPoints: '0;1;2;3;4;5', smellyRadius: 2.5, smellySpeed: 3, currencyType: 'hard', reward: 1 }
