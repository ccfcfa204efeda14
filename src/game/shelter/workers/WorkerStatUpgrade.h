#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class WorkerStatUpgradeConfig;

/// Raises a worker to an upgrade level: adds the level's stat increases to the worker's
/// `Stats` and sets its walking speed, as the table says for its `workerId`. The upgrade pads
/// call `Apply` with the level they buy.
class WorkerStatUpgrade : public engine::Component {
 public:
  std::string workerId;
  std::shared_ptr<WorkerStatUpgradeConfig> config;

  void Apply(int targetLevel);

  static void Describe(engine::Schema<WorkerStatUpgrade>& upgrade);
};

}  // namespace game
