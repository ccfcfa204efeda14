/*
 * Turns one task of the set into a table row. InjectData copies the task into the row, fills the
 * texts and the bar, then picks one of three looks: in progress, done or claimed. A click leads to
 * Claim, which updates the row's copy and its look first and then tells the feature by task id.
 * The row does not read the set again, so later changes show when it is given new data.
 */
#include "game/meta/daily_tasks/DailyTaskStripController.h"

#include <fmt/format.h>

#include "game/meta/daily_tasks/DailyTaskFeature.h"

namespace game {

void DailyTaskStripController::InjectData(CurrentTaskConfig data) {
  task_ = std::move(data);
  if (engine::Label* title = questTitle.Get()) title->SetText(task_.name);
  if (engine::Label* reward = rewardAmount.Get()) reward->SetText(std::to_string(task_.reward));
  if (engine::Slider* slider = rewardAmountSlider.Get()) {
    slider->SetInteractable(false);
    slider->SetMaxValue(static_cast<float>(task_.goal));
    slider->SetValue(static_cast<float>(task_.progress));
  }
  if (engine::Label* text = sliderText.Get()) text->SetText(fmt::format("{}/{}", task_.progress, task_.goal));
  // The row may be given data more than once; the kept connection stops a second listener, which
  // would call Claim twice per click.
  if (engine::Button* button = claimButton.Get(); button != nullptr && !click_)
    click_ = button->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { Claim(); });
  // Claimed is tested before the goal, because a paid task has normally reached its goal too: at
  // 3/3 the row is green until claimed and blue afterwards.
  if (task_.rewardClaimed) {
    ShowClaimed();
  } else if (task_.progress >= task_.goal) {
    if (UIStateController* states = buttonStates.Get())
      states->SetState(static_cast<int>(CurrentTaskState::Done));
    SetFill(fillGreen);
  } else {
    if (UIStateController* states = buttonStates.Get())
      states->SetState(static_cast<int>(CurrentTaskState::InProgress));
    SetFill(fillYellow);
  }
}

void DailyTaskStripController::ShowClaimed() {
  if (UIStateController* states = buttonStates.Get())
    states->SetState(static_cast<int>(CurrentTaskState::Claimed));
  SetFill(fillBlue);
  if (engine::Label* title = questTitle.Get()) title->colour = inActiveColor;
}

void DailyTaskStripController::SetFill(engine::Handle<engine::RectTransform>& fill) {
  // The match is by address, so the argument has to be one of these three members; a copy of a
  // handle would match none and hide all the fills.
  for (auto* each : {&fillGreen, &fillYellow, &fillBlue}) {
    if (engine::RectTransform* rect = each->Get()) rect->object().SetActive(each == &fill);
  }
  if (engine::Slider* slider = rewardAmountSlider.Get(); slider != nullptr && fill.IsAlive()) {
    slider->fillRect = fill;
    // Sets the value the slider already has, so the bar is laid out on its new fill rectangle
    // without reporting a change.
    slider->SetValueWithoutNotify(slider->value());
  }
}

void DailyTaskStripController::Claim() {
  // The claim button lives in the "done" look, which the claim hides; a row already paid pays
  // nothing more, whatever reaches it.
  if (task_.rewardClaimed) return;
  // Marked before the feature is called, so a second Claim arriving during that call returns at
  // the check above.
  task_.rewardClaimed = true;
  task_.isCompleted = true;
  ShowClaimed();
  if (_dailyTaskFeature != nullptr) _dailyTaskFeature->TryCompleteTask(task_.id);
}

void DailyTaskStripController::Describe(engine::Schema<DailyTaskStripController>& strip) {
  strip.Base<UIItem<CurrentTaskConfig>>()
      .Field("questTitle", &DailyTaskStripController::questTitle)
      .Field("rewardAmount", &DailyTaskStripController::rewardAmount)
      .Field("sliderText", &DailyTaskStripController::sliderText)
      .Field("rewardAmountSlider", &DailyTaskStripController::rewardAmountSlider)
      .Field("claimButton", &DailyTaskStripController::claimButton)
      .Field("buttonStates", &DailyTaskStripController::buttonStates)
      .Field("fillGreen", &DailyTaskStripController::fillGreen)
      .Field("fillYellow", &DailyTaskStripController::fillYellow)
      .Field("fillBlue", &DailyTaskStripController::fillBlue)
      .Field("inActiveColor", &DailyTaskStripController::inActiveColor)
      .Service(&DailyTaskStripController::_dailyTaskFeature);
  strip.Operation("Claim", &DailyTaskStripController::Claim);
}

}  // namespace game
