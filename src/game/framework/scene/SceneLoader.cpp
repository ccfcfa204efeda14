/*
 * Loads the saved shelter in the background when the component starts, and lets content request a
 * scene by name through the described operation. Both routes meet in LoadSceneAsync, which checks
 * the build before running the shared slider routine.
 */
#include "game/framework/scene/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/framework/scene/SliderSceneLoad.h"

namespace game {

void SceneLoader::Describe(engine::Schema<SceneLoader>& loader) {
  loader.Base<engine::Component>()
      .Field("LoadSlider", &SceneLoader::LoadSlider)
      .Service(&SceneLoader::sceneFeature)
      .Operation("LoadSceneAsync", &SceneLoader::LoadSceneAsync);
}

void SceneLoader::OnStart() {
  if (sceneFeature == nullptr) {
    engine::Log::Warning("[SceneLoader] No scene feature; nothing to load");
    return;
  }
  auto name = sceneFeature->GetCurrentFlopHouseName();
  if (!name) {
    engine::Log::Warning("[SceneLoader] The scene map is empty; nothing to load");
    return;
  }
  LoadSceneAsync(*name);
}

void SceneLoader::LoadSceneAsync(std::string sceneName) {
  // Checked before the running routine is stopped, so a refused name leaves a load in progress
  // untouched.
  if (world().BuildIndexOf(sceneName) < 0) {
    engine::Log::Warning("[SceneLoader] Scene does not exist: {}", sceneName);
    return;
  }
  // Stops the earlier routine so that two of them do not drive the same slider.
  loading_.Stop();
  loading_ = LoadSceneWithSlider(*this, std::move(sceneName), LoadSlider, kSliderFullAt);
}

}  // namespace game
