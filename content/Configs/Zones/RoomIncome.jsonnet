// What a need-service room pays into its zone's money stack, in banknotes: one when a visitor
// is sent to a station, two more when the use ends; upgraded variants pay more.
{
  type: 'RoomIncomeConfig',
  AddMoneyByEnter: true,
  BaseEnterIncome: 1,
  IncomeByEnterV1: [1, 2],
  IncomeByEnterV2: [2, 2],
  IncomeByEnterVPremium: [2, 3],
  AddMoneyByUse: true,
  BaseUseIncome: 2,
  IncomeByUseV1: [3, 4],
  IncomeByUseV2: [3, 5],
  IncomeByUseVPremium: [5, 7],
}
