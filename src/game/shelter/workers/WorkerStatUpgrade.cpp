/*
 * Applies one row of the upgrade table to the object it sits on, stats first and then speed.
 */
#include "game/shelter/workers/WorkerStatUpgrade.h"

#include "game/kit/boosts/Stats.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/workers/WorkerStatUpgradeConfig.h"

namespace game {

void WorkerStatUpgrade::Apply(int targetLevel) {
  if (!config) return;
  // Rebuilds the table before reading it, so values overridden in the flat lists take effect.
  config->SyncFromFlat();
  std::vector<Stat> gains = config->GetStatsFor(workerId, targetLevel);
  Stats* stats = object().GetComponent<Stats>();
  // Without a `Stats` component the speed is left alone too.
  if (stats == nullptr) return;
  for (const Stat& gain : gains) stats->Add(gain.Name, gain.Value);
  float speed = config->GetSpeedFor(workerId, targetLevel);
  // Also covers an unknown worker or level, for which the lookup returns 0.
  if (speed <= 0) return;
  if (BotNavigation* navigation = object().GetComponent<BotNavigation>()) navigation->UpgradeSpead(speed);
}

void WorkerStatUpgrade::Describe(engine::Schema<WorkerStatUpgrade>& upgrade) {
  using Self = WorkerStatUpgrade;
  upgrade.Base<engine::Component>()
      .Field("workerId", &Self::workerId)
      .Field("config", &Self::config)
      .Operation("Apply", &Self::Apply);
}

}  // namespace game
