// The recycle room: a hobo's trash, the stacks' extra layers, items per box, belt timings.
{
  type: 'RecyclerGeneralConfig',
  TrashCountGivenByHobo: 1,
  ReceptionTableStackCapacity: 0,
  RecyclerInputStackCapacity: 0,
  RecyclerOutputStackCapacity: 0,
  SaveTableStackCapacity: 0,
  TrashCountNeededToRecycle: 3,
  TrashCountNeededToRecycleWithBoost: 2,
  RecyclerConveyorMovingTime: 1.5,
  RecyclerConveyorMovingTimeWithBoost: 0.8,
  RecyclerConveyorInputDelayTime: 1,
  RecyclerConveyorInputDelayWithBoost: 0.5,
}
