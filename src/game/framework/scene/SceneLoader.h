#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace game {

class SceneFeature;

/// The other boot loader: loads, in the background, the shelter that the saved place in the
/// scene map selects (the map's first when there is none), with its slider filling up to the
/// moment the scene may be activated. Content may also ask it to load any scene by name.
class SceneLoader : public engine::Component {
 public:
  engine::Handle<engine::Slider> LoadSlider;
  SceneFeature* sceneFeature = nullptr;

  static constexpr float kSliderFullAt = 0.9f;

  void OnStart() override;
  /// Starts loading `sceneName` with the slider; refused with a warning when it is not in the build.
  void LoadSceneAsync(std::string sceneName);

  static void Describe(engine::Schema<SceneLoader>& loader);

 private:
  engine::Routine loading_;
};

}  // namespace game
