/*
 * Lets scene objects drive the daily tasks: one component passes its id to the feature's
 * UnlockTask as it starts, the other hands an id and an amount to TryProgressTask. Both reach the
 * feature through the pointer declared as a service in Describe, and do nothing while it is null.
 */
#include "game/meta/daily_tasks/DailyTaskHooks.h"

#include "game/meta/daily_tasks/DailyTaskFeature.h"

namespace game {

void DailyTaskUnlocker::OnStart() {
  if (_dailyTaskFeature != nullptr) _dailyTaskFeature->UnlockTask(unlockedTaskId);
}

void DailyTaskUnlocker::Describe(engine::Schema<DailyTaskUnlocker>& unlocker) {
  unlocker.Base<engine::Component>()
      .Field("unlockedTaskId", &DailyTaskUnlocker::unlockedTaskId)
      .Service(&DailyTaskUnlocker::_dailyTaskFeature);
}

void SpecificTaskProcessor::ProgressTask(int progressAmount) {
  if (_dailyTaskFeature != nullptr) _dailyTaskFeature->TryProgressTask(taskId, progressAmount);
}

void SpecificTaskProcessor::OnStart() {
  if (activateOnStart) ProgressTask(startActivateAmount);
}

void SpecificTaskProcessor::Describe(engine::Schema<SpecificTaskProcessor>& processor) {
  processor.Base<engine::Component>()
      .Field("activateOnStart", &SpecificTaskProcessor::activateOnStart)
      .Field("startActivateAmount", &SpecificTaskProcessor::startActivateAmount)
      .Field("taskId", &SpecificTaskProcessor::taskId)
      .Service(&SpecificTaskProcessor::_dailyTaskFeature);
  // Published by name so that scene wiring can report progress with its own amount, apart from the
  // report on start.
  processor.Operation("ProgressTask", &SpecificTaskProcessor::ProgressTask);
}

}  // namespace game
