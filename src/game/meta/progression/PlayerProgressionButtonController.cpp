/*
 * Connects the progression button to PlayerProgressionFeature. OnStart subscribes to the feature's
 * NextLevelCanBeBought event, which shows the exclamation mark, and to the button's click, which
 * opens the window and clears the mark. The tutorial hand follows the feature's IsTutorial flag.
 */
#include "game/meta/progression/PlayerProgressionButtonController.h"

#include "game/meta/progression/PlayerProgressionFeature.h"

namespace game {

// Uses the Button on its own object when none was assigned. Each subscription is made only while
// its connection is empty, so running this again does not make one event act twice.
void PlayerProgressionButtonController::OnStart() {
  if (!button.IsAlive()) button = object().GetComponent<engine::Button>();
  if (_playerProgressionFeature != nullptr && !affordable_) {
    affordable_ = _playerProgressionFeature->NextLevelCanBeBought.AddOwned(
        engine::Handle<engine::Thing>(this), [this] { EnableNotification(); });
  }
  if (engine::Button* own = button.Get(); own != nullptr && !click_)
    click_ = own->onClick.AddListener(engine::Handle<engine::Thing>(this),
                                      [this] { OnProgressionButtonClicked(); });
  if (engine::Object* hand = Tutorial.Get())
    hand->SetActive(_playerProgressionFeature != nullptr && _playerProgressionFeature->IsTutorial);
}

void PlayerProgressionButtonController::OnDisabled() {
  if (_playerProgressionFeature != nullptr && affordable_)
    _playerProgressionFeature->NextLevelCanBeBought.Remove(affordable_);
  // Emptying the connection lets a later OnStart subscribe again. The click listener is left in
  // place.
  affordable_ = {};
}

void PlayerProgressionButtonController::EnableNotification() {
  if (engine::Object* mark = exclamationMark.Get()) mark->SetActive(true);
}

// The tutorial flag is read before the window is opened. The mark then stays hidden until
// NextLevelCanBeBought fires again.
void PlayerProgressionButtonController::OnProgressionButtonClicked() {
  if (engine::Object* hand = Tutorial.Get();
      hand != nullptr && _playerProgressionFeature != nullptr && _playerProgressionFeature->IsTutorial)
    hand->SetActive(false);
  if (_playerProgressionFeature != nullptr) _playerProgressionFeature->OpenWindowFromButton();
  if (engine::Object* mark = exclamationMark.Get()) mark->SetActive(false);
}

void PlayerProgressionButtonController::Describe(
    engine::Schema<PlayerProgressionButtonController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("button", &PlayerProgressionButtonController::button)
      .Field("exclamationMark", &PlayerProgressionButtonController::exclamationMark)
      .Field("Tutorial", &PlayerProgressionButtonController::Tutorial)
      .Service(&PlayerProgressionButtonController::_playerProgressionFeature);
  controller.Operation("OnProgressionButtonClicked",
                       &PlayerProgressionButtonController::OnProgressionButtonClicked);
}

}  // namespace game
