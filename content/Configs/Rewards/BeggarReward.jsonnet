// What a beggar asks: the next pad's price, recomputed at every step of the purchases.
{
  type: 'RewardCalculateConfig',
  InitialCoeff: 1,
  MinCoeff: 0.5,
  RoundDigits: 1,
  IsAutoUpdated: true,
  AutoUpdateFormulaType: 0,
}
