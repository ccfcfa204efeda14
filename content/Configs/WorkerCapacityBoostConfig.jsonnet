// The strong-staff offer: a boosted worker carries half as much again.
{ type: 'WorkerCapacityBoostConfig', boostAmountModifier: 0.5 }
