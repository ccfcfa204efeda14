/*
 * Places the settings corner and runs its window. SettingsFeature asks the runtime UI for the
 * panel and keeps a handle to it, while SettingsController binds its buttons in OnCreated and
 * answers each press with a report, a window change or a haptics switch. The vibration mark has no
 * state here: it is redrawn from HapticManager when the window opens and after each switch.
 */
#include "game/meta/delayed_unlocks/SettingsFeature.h"

#include "engine/content/Assets.h"
#include "engine/ui/Button.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/kit/haptics/HapticManager.h"

namespace game {

void SettingsFeature::Initialize() {
  // A handle that still holds the panel makes a repeated call do nothing, so a second corner is
  // not generated.
  if (_runtimeUIFeature == nullptr || panel_) return;
  panel_ = _runtimeUIFeature->GenerateUIElement(Path, UI_Priority::VeryLow);
}

void SettingsFeature::Describe(engine::Schema<SettingsFeature>& feature) {
  feature.Base<BaseFeature<>>().Service(&SettingsFeature::_runtimeUIFeature);
}

void SettingsController::OnCreated() {
  const engine::Handle<engine::Thing> self(this);
  auto bind = [&](const engine::Handle<engine::Button>& button, std::function<void()> call) {
    // A button the template leaves unassigned is skipped, and the others are still bound.
    if (engine::Button* target = button.Get()) target->onClick.AddListener(self, std::move(call));
  };
  bind(settingOnButton, [this] { SettingsOn(); });
  bind(settingOffButton, [this] { SettingsOff(); });
  bind(hapticButton, [this] { ChangeHaptic(); });
  bind(musicButton, [this] { OnMusicButtonActivated(); });
  bind(soundButton, [this] { OnSoundButtonActivated(); });
}

void SettingsController::Report(const char* result, const char* entryPoint) {
  // Without analytics the report is dropped and the button's own action goes on.
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("SettingsController", result, entryPoint, "-");
}

void SettingsController::ShowSettingsWindow(bool toShow) {
  if (toShow) {
    Report("Open Settings Clicked", "UI_Top");
    // Refreshed before the window is shown below, so it opens with the current haptics state.
    UpdateHapticOffImage();
    // The corner shares the lowest layer with the hint card: the open window goes on top of it,
    // so that it covers the card and takes the taps.
    transform().SetAsLastSibling();
  } else {
    Report("Exit Settings Clicked", "UI_Top");
  }
  if (engine::Object* window = _settingsWindow.Get()) window->SetActive(toShow);
}

void SettingsController::UpdateHapticOffImage() {
  engine::Object* image = _hapticOffImage.Get();
  HapticManager* haptics = HapticManager::Instance(world());
  // The image marks vibration as off, so it shows the opposite of HapticIsOn. With no haptics
  // manager it keeps its last state.
  if (image != nullptr && haptics != nullptr) image->SetActive(!haptics->HapticIsOn);
}

void SettingsController::ChangeHaptic() {
  Report("Haptic Button Clicked", "Main_UI");
  if (HapticManager* haptics = HapticManager::Instance(world())) haptics->SwitchOn_Off();
  // Has to follow the switch, because it reads the state the switch has just changed.
  UpdateHapticOffImage();
}

void SettingsController::Describe(engine::Schema<SettingsController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("musicButton", &SettingsController::musicButton)
      .Field("hapticButton", &SettingsController::hapticButton)
      .Field("soundButton", &SettingsController::soundButton)
      .Field("settingOnButton", &SettingsController::settingOnButton)
      .Field("settingOffButton", &SettingsController::settingOffButton)
      .Field("_settingsWindow", &SettingsController::_settingsWindow)
      .Field("_hapticOffImage", &SettingsController::_hapticOffImage)
      .Service(&SettingsController::_analyticsFeature)
      .Operation("SettingsOn", &SettingsController::SettingsOn)
      .Operation("SettingsOff", &SettingsController::SettingsOff)
      .Operation("ChangeHaptic", &SettingsController::ChangeHaptic);
}

}  // namespace game
