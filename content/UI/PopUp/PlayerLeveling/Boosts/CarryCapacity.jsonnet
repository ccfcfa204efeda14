// The Carry more pad of the progression chain.
{ type: 'BoostPadModel', boostType: 'CarryCapacity', isBig: true, icon: '📦', valueSuffix: '', description: 'Carry more' }
