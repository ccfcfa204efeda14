// The stage: the celebrities come in this order, a lost concert offers the missing tickets,
// and the reception sells one progress tick per work tick.
{ type: 'StageEventConfig', celebritySpawnOrder: [0], ShowCapacityBoostWhenLose: true, ReceptionistWorkSpeed: 1 }
