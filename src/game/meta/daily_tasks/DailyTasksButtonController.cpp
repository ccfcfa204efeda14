/*
 * Connects the button on the screen to the feature: a finished task raises the exclamation mark
 * through a signal, and a click opens the table and clears the mark and both tutorial hints. The
 * hints are decided once in OnStart from the feature's ShownBefore.
 */
#include "game/meta/daily_tasks/DailyTasksButtonController.h"

#include "game/meta/daily_tasks/DailyTaskFeature.h"

namespace game {

void DailyTasksButtonController::Show(engine::Handle<engine::Object>& shown, bool active) {
  if (engine::Object* target = shown.Get()) target->SetActive(active);
}

void DailyTasksButtonController::OnStart() {
  // A button wired in the scene takes precedence; otherwise the one on this same object is used.
  if (!dailyTasksButton.IsAlive()) dailyTasksButton = object().GetComponent<engine::Button>();
  if (_dailyTaskFeature != nullptr && !taskCompleted_) {
    taskCompleted_ = _dailyTaskFeature->OnTaskCompleted.AddOwned(engine::Handle<engine::Thing>(this),
                                                                 [this] { Show(exclamationMark, true); });
  }
  if (engine::Button* button = dailyTasksButton.Get(); button != nullptr && !click_)
    click_ = button->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { OnClick(); });
  // Without a feature this is false, so the hand and its background are hidden, not left as the
  // scene had them.
  bool firstTime = _dailyTaskFeature != nullptr && !_dailyTaskFeature->ShownBefore();
  Show(tutorialHand, firstTime);
  Show(tutorialBg, firstTime);
}

void DailyTasksButtonController::OnDisabled() {
  if (_dailyTaskFeature != nullptr && taskCompleted_)
    _dailyTaskFeature->OnTaskCompleted.Remove(taskCompleted_);
  // Emptied after removal so that the member does not go on naming a listener that is gone.
  taskCompleted_ = {};
}

void DailyTasksButtonController::OnClick() {
  if (_dailyTaskFeature != nullptr) _dailyTaskFeature->ShowDailyTablePopup();
  Show(exclamationMark, false);
  Show(tutorialHand, false);
  Show(tutorialBg, false);
}

void DailyTasksButtonController::Describe(engine::Schema<DailyTasksButtonController>& button) {
  button.Base<BaseController<BaseControllerConfig>>()
      .Field("dailyTasksButton", &DailyTasksButtonController::dailyTasksButton)
      .Field("exclamationMark", &DailyTasksButtonController::exclamationMark)
      .Field("tutorialHand", &DailyTasksButtonController::tutorialHand)
      .Field("tutorialBg", &DailyTasksButtonController::tutorialBg)
      .Service(&DailyTasksButtonController::_dailyTaskFeature);
  button.Operation("OnClick", &DailyTasksButtonController::OnClick);
}

}  // namespace game
