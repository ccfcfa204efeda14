// The player's progression chain, in buying order: each pad costs tokens and adds a lasting
// boost (movement speed and incomes in percent, carry capacity in items). The first pad is
// free, a guided step. Kept as three flat lists so that remote settings can replace them.
local pads = [
  ['MovementSpeed', 5, 3],
  ['MoneyStackIncome', 5, 5],
  ['CarryCapacity', 1, 8],
  ['TipsIncome', 10, 10],
  ['MovementSpeed', 5, 12],
  ['MoneyStackIncome', 10, 15],
  ['CarryCapacity', 1, 20],
  ['ClearSpeed', 10, 24],
  ['TipsIncome', 10, 28],
  ['MovementSpeed', 5, 32],
  ['MoneyStackIncome', 10, 36],
  ['CarryCapacity', 2, 45],
];

{
  type: 'PlayerProgressionModel',
  StartLevel: 2,
  priority: 'Middle',
  activeIconColor: '#FFFFFF',
  activeTextColor: '#3B2A20',
  activeAbilityTextColor: '#FFFFFF',
  Types: [p[0] for p in pads],
  BoostValues: [p[1] for p in pads],
  Costs: [p[2] for p in pads],
}
