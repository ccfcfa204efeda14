/*
 * Converts the upgrade table between its nested form and three parallel lists, and answers lookups
 * from the nested form. Changes to the flat lists therefore count only after `SyncFromFlat`, which
 * overwrites `workers`.
 */
#include "game/shelter/workers/WorkerStatUpgradeConfig.h"

#include <algorithm>

namespace game {

void WorkerStatUpgradeConfig::SyncFromFlat() {
  // The old table is moved aside because the flat lists carry no stats; they are looked up there
  // by id and level while `workers` is rebuilt.
  std::vector<WorkerUpgrade> authored = std::move(workers);
  auto authoredStats = [&authored](const std::string& id, int level) -> std::vector<Stat> {
    for (const WorkerUpgrade& worker : authored) {
      if (worker.workerId != id) continue;
      for (const WorkerLevelStats& row : worker.levels) {
        if (row.level == level) return row.stats;
      }
    }
    return {};
  };
  workers.clear();
  // The longest list sets the row count: with 3 ids, 2 levels and 3 speeds, the third row gets
  // level 0. If all three are empty, the table ends up empty.
  size_t rows = std::max({workerIdsFlat.size(), levelsFlat.size(), speedsFlat.size()});
  for (size_t i = 0; i < rows; ++i) {
    std::string id = i < workerIdsFlat.size() ? workerIdsFlat[i] : std::string();
    int level = i < levelsFlat.size() ? levelsFlat[i] : 0;
    float speed = i < speedsFlat.size() ? speedsFlat[i] : 0.0f;
    // Rows of one id are gathered even when they are not adjacent: ids a, b, a with levels 1, 1, 2
    // give a the levels 1 and 2, and b the level 1.
    auto worker = std::find_if(workers.begin(), workers.end(),
                               [&](const WorkerUpgrade& known) { return known.workerId == id; });
    if (worker == workers.end()) {
      workers.push_back({id, {}});
      // `push_back` may move the storage, so the iterator is taken afresh.
      worker = workers.end() - 1;
    }
    worker->levels.push_back({level, authoredStats(id, level), speed});
  }
}

// A worker without levels writes no row, so it disappears at the next `SyncFromFlat`.
void WorkerStatUpgradeConfig::SyncToFlat() {
  workerIdsFlat.clear();
  levelsFlat.clear();
  speedsFlat.clear();
  for (const WorkerUpgrade& worker : workers) {
    for (const WorkerLevelStats& row : worker.levels) {
      workerIdsFlat.push_back(worker.workerId);
      levelsFlat.push_back(row.level);
      speedsFlat.push_back(row.speed);
    }
  }
}

std::map<std::string, std::map<int, std::vector<Stat>>> WorkerStatUpgradeConfig::GetLookup() const {
  std::map<std::string, std::map<int, std::vector<Stat>>> lookup;
  for (const WorkerUpgrade& worker : workers) {
    auto& levels = lookup[worker.workerId];
    // A later entry with the same id replaces the earlier one's levels entirely; the two are not
    // merged.
    levels.clear();
    for (const WorkerLevelStats& row : worker.levels) levels[row.level] = row.stats;
  }
  return lookup;
}

std::vector<Stat> WorkerStatUpgradeConfig::GetStatsFor(const std::string& workerId, int level) const {
  auto lookup = GetLookup();
  auto worker = lookup.find(workerId);
  if (worker == lookup.end()) return {};
  auto row = worker->second.find(level);
  return row == worker->second.end() ? std::vector<Stat>{} : row->second;
}

// Unlike the stats lookup, the first match wins: two rows for level 2 with speeds 3 and 4 give 3.
// A later entry with the same id is not searched.
float WorkerStatUpgradeConfig::GetSpeedFor(const std::string& workerId, int level) const {
  auto worker = std::find_if(workers.begin(), workers.end(),
                             [&](const WorkerUpgrade& known) { return known.workerId == workerId; });
  if (worker == workers.end()) return 0;
  for (const WorkerLevelStats& row : worker->levels) {
    if (row.level == level) return row.speed;
  }
  return 0;
}

void WorkerStatUpgradeConfig::Describe(engine::Schema<WorkerStatUpgradeConfig>& config) {
  using Self = WorkerStatUpgradeConfig;
  config.Base<BaseControllerConfig>()
      .Field("workers", &Self::workers)
      .Field("workerIdsFlat", &Self::workerIdsFlat)
      .Field("levelsFlat", &Self::levelsFlat)
      .Field("speedsFlat", &Self::speedsFlat);
}

}  // namespace game
