// The More from money stacks pad of the progression chain.
{ type: 'BoostPadModel', boostType: 'MoneyStackIncome', isBig: false, icon: '💵', valueSuffix: '%', description: 'Stack income' }
