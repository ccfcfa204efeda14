/*
 * Runs the open task table. OnInitialize wires the buttons, draws everything once through Refresh
 * and then follows the feature's signal for a new set; Frame rewrites the countdown, and
 * ConfigureHide ends the subscription. The table keeps no task data of its own: counts, bonus
 * state and rows are read from the feature at each Refresh. Handles are checked before use, so a
 * part left out of the layout is skipped.
 */
#include "game/meta/daily_tasks/DailyTaskTableController.h"

#include <fmt/format.h>

#include "game/meta/daily_tasks/DailyTaskFeature.h"
#include "game/meta/daily_tasks/DailyTaskStripController.h"

namespace game {

void DailyTaskTableController::OnInitialize() {
  if (engine::Button* close = closeButton.Get())
    close->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { Close(); });
  if (engine::Button* claim = claimHardCurrencyButton.Get())
    claim->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { ClaimBonus(); });
  if (engine::Label* reward = hardCurrencyRewardText.Get(); reward != nullptr && _dailyTaskFeature != nullptr)
    reward->SetText(std::to_string(_dailyTaskFeature->GetHardCurrencyRewardAmount()));
  Refresh();
  // The connection is kept for ConfigureHide to remove, and while it is held no second
  // subscription is made.
  if (_dailyTaskFeature != nullptr && !regenerated_) {
    regenerated_ = _dailyTaskFeature->OnTasksRegenerated.AddOwned(engine::Handle<engine::Thing>(this),
                                                                  [this] { Refresh(); });
  }
}

void DailyTaskTableController::UpdateBonusState() {
  UIStateController* states = claimButtonStates.Get();
  if (states == nullptr || _dailyTaskFeature == nullptr) return;
  // Both conditions are needed: a paid set still counts as finished, so completion alone would
  // offer the bonus again.
  bool claimable =
      !_dailyTaskFeature->IsCurrencyRewardClaimed() && _dailyTaskFeature->AllCurrentTasksCompleted();
  states->SetState(static_cast<int>(claimable ? HardCurrencyRewardButtonState::Active
                                              : HardCurrencyRewardButtonState::Inactive));
}

void DailyTaskTableController::Refresh() {
  if (_dailyTaskFeature == nullptr) return;
  // A new set drawn while the table is open must not leave the old set's bonus on offer.
  UpdateBonusState();
  const int completed = _dailyTaskFeature->GetCompletedTasksAmount();
  const int total = _dailyTaskFeature->GetTotalTasksAmount();
  if (engine::Label* count = tasksCompletedText.Get())
    count->SetText(fmt::format("{} / {}", completed, total));
  // Markers fill from the front by count, not by which task is finished: with 2 of 5 done, markers
  // 0 and 1 show even if the finished tasks are the last two. The loop runs over the markers
  // present, so a set larger than the list is safe to draw.
  for (size_t k = 0; k < checkpoints.size(); ++k) {
    if (engine::Object* marker = checkpoints[k].Get()) marker->SetActive(static_cast<int>(k) < completed);
  }
  for (size_t k = 0; k < checkpointSlots.size(); ++k) {
    if (engine::Object* slot = checkpointSlots[k].Get()) slot->SetActive(static_cast<int>(k) < total);
  }
  engine::Transform* container = questContainer.Get();
  // The first child serves as the row template, so without one no rows can be built; the counts
  // and markers above are already up to date by then.
  if (container == nullptr || container->children().empty()) return;
  Populate<CurrentTaskConfig, DailyTaskStripController>(*container, container->children().front()->object(),
                                                        _dailyTaskFeature->GetCurrentTasksList());
}

void DailyTaskTableController::ClaimBonus() {
  // A click that lands while the popup is on its way out claims nothing.
  if (hiding()) return;
  if (_dailyTaskFeature != nullptr) _dailyTaskFeature->ClaimCurrencyReward();
  // Dimmed here directly, since claiming the bonus draws no new set and so does not lead to a
  // Refresh through that signal.
  if (UIStateController* states = claimButtonStates.Get())
    states->SetState(static_cast<int>(HardCurrencyRewardButtonState::Inactive));
}

void DailyTaskTableController::Frame(float) {
  if (_dailyTaskFeature == nullptr) return;
  if (engine::Label* timer = timerText.Get())
    timer->SetText(TimerText(_dailyTaskFeature->TimeLeftUntilReset()));
}

std::string DailyTaskTableController::TimerText(engine::Ticks left) {
  // Part seconds are dropped, and zero or less reads 00:00:00. With 90061 seconds left the parts
  // are 25, 1 and 1, giving 25:01:01; only minutes and seconds wrap at 60.
  int64_t seconds = left > 0 ? left / engine::kTicksPerSecond : 0;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void DailyTaskTableController::Close() { PopUpHide(); }

// Stops a set drawn later from refreshing a table that is being hidden. Emptying the connection
// also lets the check in OnInitialize subscribe anew.
void DailyTaskTableController::ConfigureHide() {
  if (_dailyTaskFeature != nullptr && regenerated_)
    _dailyTaskFeature->OnTasksRegenerated.Remove(regenerated_);
  regenerated_ = {};
}

void DailyTaskTableController::Describe(engine::Schema<DailyTaskTableController>& table) {
  table.Base<BasePopupController<NoPopupModel>>()
      .Field("closeButton", &DailyTaskTableController::closeButton)
      .Field("claimHardCurrencyButton", &DailyTaskTableController::claimHardCurrencyButton)
      .Field("questContainer", &DailyTaskTableController::questContainer)
      .Field("timerText", &DailyTaskTableController::timerText)
      .Field("checkpoints", &DailyTaskTableController::checkpoints)
      .Field("checkpointSlots", &DailyTaskTableController::checkpointSlots)
      .Field("tasksCompletedText", &DailyTaskTableController::tasksCompletedText)
      .Field("hardCurrencyRewardText", &DailyTaskTableController::hardCurrencyRewardText)
      .Field("claimButtonStates", &DailyTaskTableController::claimButtonStates)
      .Service(&DailyTaskTableController::_dailyTaskFeature);
  table.Operation("Close", &DailyTaskTableController::Close)
      .Operation("ClaimBonus", &DailyTaskTableController::ClaimBonus);
}

}  // namespace game
