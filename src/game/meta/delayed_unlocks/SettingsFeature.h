#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/core/BaseFeature.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace game {

class AnalyticsFeature;
class RuntimeUIFeature;

/// Places the settings corner once for the whole run.
class SettingsFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view Path = "UI/Settings/--SETTINGS--";

  RuntimeUIFeature* _runtimeUIFeature = nullptr;

  void Initialize();
  engine::Object* Panel() const { return panel_.Get(); }

  static void Describe(engine::Schema<SettingsFeature>& feature);

 private:
  engine::Handle<engine::Object> panel_;
};

/// The settings corner: opens and closes the window of switches and reports each button; the
/// vibration button switches haptics, the music and sound buttons are switched by the sound
/// settings the corner's template wires to them.
class SettingsController : public BaseController<BaseControllerConfig> {
 public:
  engine::Handle<engine::Button> musicButton;
  engine::Handle<engine::Button> hapticButton;
  engine::Handle<engine::Button> soundButton;
  engine::Handle<engine::Button> settingOnButton;
  engine::Handle<engine::Button> settingOffButton;
  engine::Handle<engine::Object> _settingsWindow;
  engine::Handle<engine::Object> _hapticOffImage;
  AnalyticsFeature* _analyticsFeature = nullptr;

  void OnCreated() override;
  void SettingsOn() { ShowSettingsWindow(true); }
  void SettingsOff() { ShowSettingsWindow(false); }
  void ShowSettingsWindow(bool toShow);
  void UpdateHapticOffImage();
  void ChangeHaptic();
  void OnMusicButtonActivated() { Report("Music Button Clicked", "Main_UI"); }
  void OnSoundButtonActivated() { Report("Sound Button Clicked", "Main_UI"); }

  static void Describe(engine::Schema<SettingsController>& controller);

 private:
  void Report(const char* result, const char* entryPoint);
};

}  // namespace game
