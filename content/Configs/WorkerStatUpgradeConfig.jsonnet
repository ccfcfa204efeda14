// What each kind of worker gains at its upgrade levels: stat increases (kept here only) and the
// walking speed. Ids, levels and speeds are also listed flat, row by row, for remote overrides.
local levels(clear, speeds) = [
  { level: 2, stats: [{ Name: 'ClearSpead', Value: clear }], speed: speeds[0] },
  { level: 3, stats: [{ Name: 'ClearSpead', Value: clear }], speed: speeds[1] },
  { level: 4, stats: [{ Name: 'ClearSpead', Value: clear }], speed: speeds[2] },
];
local workers = [
  { workerId: id, levels: levels(0.5, [3.2, 3.8, 4.3]) }
  for id in ['Cleaner', 'Server', 'Attendant', 'Courier', 'Supplier', 'Shuttle', 'Stagehand', 'Sorter']
];
{
  type: 'WorkerStatUpgradeConfig',
  workers: workers,
  workerIdsFlat: [w.workerId for w in workers for l in w.levels],
  levelsFlat: [l.level for w in workers for l in w.levels],
  speedsFlat: [l.speed for w in workers for l in w.levels],
}
