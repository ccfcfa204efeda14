#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class IPreferences;
class Slider;
}  // namespace engine

namespace game {

/// The boot scene's loader: after a short pause it loads, in the background, the shelter the
/// player was last in (by its saved scene name), filling the slider as it goes. A saved name
/// that the build does not know (a shelter since removed, a damaged preference) gives way to
/// `defaultSceneName`, so that a boot always reaches a shelter.
class LoadAppSceneChanger : public engine::Component {
 public:
  float delay = 0.3f;
  std::string defaultSceneName = "FlopHouse1";
  engine::Handle<engine::Slider> loadSlider;
  engine::IPreferences* preferences = nullptr;

  /// The slider is full at this much progress, long before the scene may be activated.
  static constexpr float kSliderFullAt = 0.324f;

  void OnStart() override;
  /// The scene to boot into: the saved name when the build has it, else the default.
  std::string SceneToLoad() const;

  static void Describe(engine::Schema<LoadAppSceneChanger>& changer);

 private:
  engine::Routine Load();
  engine::Routine loading_;
};

}  // namespace game
