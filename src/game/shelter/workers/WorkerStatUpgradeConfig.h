#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/framework/core/BaseControllerConfig.h"
#include "game/kit/boosts/Stats.h"

namespace game {

/// What a worker gains at one upgrade level: stat increases and its walking speed (0 or less
/// keeps the speed it has).
struct WorkerLevelStats {
  int level = 0;
  std::vector<Stat> stats;
  float speed = 0;

  static void Describe(engine::Schema<WorkerLevelStats>& row) {
    row.Field("level", &WorkerLevelStats::level)
        .Field("stats", &WorkerLevelStats::stats)
        .Field("speed", &WorkerLevelStats::speed);
  }
};

/// The upgrade levels of one worker, by its id.
struct WorkerUpgrade {
  std::string workerId;
  std::vector<WorkerLevelStats> levels;

  static void Describe(engine::Schema<WorkerUpgrade>& worker) {
    worker.Field("workerId", &WorkerUpgrade::workerId).Field("levels", &WorkerUpgrade::levels);
  }
};

/// The workers' upgrade table. Ids, levels and speeds are also kept as three parallel flat
/// lists, one row per (worker, level), so that they can be overridden remotely; the stat
/// increases live only in the structured table. Rebuilding from the flat lists keeps the
/// stats of each (worker, level) it finds again and reads missing cells as empty, 0 and 0.
class WorkerStatUpgradeConfig : public BaseControllerConfig {
 public:
  std::vector<WorkerUpgrade> workers;
  std::vector<std::string> workerIdsFlat;
  std::vector<int> levelsFlat;
  std::vector<float> speedsFlat;

  void SyncFromFlat();
  void SyncToFlat();
  /// Worker id to (level to stats); later rows of the same id or level win.
  std::map<std::string, std::map<int, std::vector<Stat>>> GetLookup() const;
  std::vector<Stat> GetStatsFor(const std::string& workerId, int level) const;
  /// The speed of the first row of that level of the first worker of that id; 0 when none.
  float GetSpeedFor(const std::string& workerId, int level) const;

  static void Describe(engine::Schema<WorkerStatUpgradeConfig>& config);
};

}  // namespace game
