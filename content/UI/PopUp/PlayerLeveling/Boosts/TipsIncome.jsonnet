// The Bigger tips pad of the progression chain.
{ type: 'BoostPadModel', boostType: 'TipsIncome', isBig: false, icon: '🪙', valueSuffix: '%', description: 'Bigger tips' }
