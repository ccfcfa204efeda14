// The money bag: 1.6 times the next pad's price to the nearest hundred at first, 0.1 less every
// four purchases, never below half the price. Recomputed at every step of the purchases.
{
  type: 'RewardCalculateConfig',
  InitialCoeff: 1.5,
  MinCoeff: 0.5,
  RoundDigits: 1,
  IsAutoUpdated: true,
  AutoUpdateFormulaType: 1,
}
