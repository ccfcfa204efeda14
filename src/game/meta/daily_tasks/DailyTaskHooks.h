#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class DailyTaskFeature;

/// Opens a kind of daily task when its scene first runs (a room that makes incidents possible
/// opens "resolve_incidents").
class DailyTaskUnlocker : public engine::Component {
 public:
  std::string unlockedTaskId;

  void OnStart() override;

  static void Describe(engine::Schema<DailyTaskUnlocker>& unlocker);

 private:
  DailyTaskFeature* _dailyTaskFeature = nullptr;
};

/// Reports progress on one daily task from the scene's wiring, and once as the scene starts
/// when asked to.
class SpecificTaskProcessor : public engine::Component {
 public:
  bool activateOnStart = false;
  int startActivateAmount = 1;
  std::string taskId;

  void ProgressTask(int progressAmount);
  void OnStart() override;

  static void Describe(engine::Schema<SpecificTaskProcessor>& processor);

 private:
  DailyTaskFeature* _dailyTaskFeature = nullptr;
};

}  // namespace game
