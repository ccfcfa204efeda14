// The Walk faster pad of the progression chain.
{ type: 'BoostPadModel', boostType: 'MovementSpeed', isBig: false, icon: '👟', valueSuffix: '%', description: 'Walk faster' }
