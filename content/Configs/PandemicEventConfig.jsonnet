// Resolving a pandemic pays one gem through its hint.
{ type: 'PandemicEventConfig', currencyType: 'hard', reward: 1 }
