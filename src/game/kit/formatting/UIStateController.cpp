/*
 * Keeps one object of a list shown and remembers its index. SetState first re-reads that index
 * from the scene through UpdateCurrent1Index, then hides the old object and shows the new one.
 * Entries without a live object are passed over.
 */
#include "game/kit/formatting/UIStateController.h"

namespace game {

void UIStateController::UpdateCurrent1Index() {
  for (size_t i = 0; i < states.size(); ++i) {
    if (engine::Object* state = states[i].Get(); state != nullptr && state->activeSelf()) {
      _currentIndex = static_cast<int>(i);
      return;
    }
  }
}

void UIStateController::SetState(int index) {
  UpdateCurrent1Index();
  if (index < 0 || static_cast<size_t>(index) >= states.size()) {
    engine::Log::Warning("UIStateController: Invalid state index {}", index);
    return;
  }
  // Hiding comes before showing: when index is already the current one, the object goes off and on
  // again and ends active, where the reverse order would leave it hidden.
  if (_currentIndex >= 0 && static_cast<size_t>(_currentIndex) < states.size()) {
    if (engine::Object* current = states[static_cast<size_t>(_currentIndex)].Get()) current->SetActive(false);
  }
  if (engine::Object* next = states[static_cast<size_t>(index)].Get()) next->SetActive(true);
  _currentIndex = index;
}

void UIStateController::Describe(engine::Schema<UIStateController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("states", &UIStateController::states)
      .Field("_currentIndex", &UIStateController::_currentIndex)
      .Operation("SetState", &UIStateController::SetState)
      .Operation("UpdateCurrent1Index", &UIStateController::UpdateCurrent1Index);
}

}  // namespace game
