// The Clean faster pad of the progression chain.
{ type: 'BoostPadModel', boostType: 'ClearSpeed', isBig: false, icon: '🧽', valueSuffix: '%', description: 'Clean faster' }
