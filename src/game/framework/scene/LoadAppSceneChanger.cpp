/*
 * Boots the game into a shelter. The start hook launches a routine that waits out the delay, only
 * then picks the scene name, and hands that name to the shared slider loader. The name is read
 * from the preference that SceneFeature::LoadScene writes, so both must keep using the same key.
 */
#include "game/framework/scene/LoadAppSceneChanger.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/framework/scene/SliderSceneLoad.h"

namespace game {

void LoadAppSceneChanger::Describe(engine::Schema<LoadAppSceneChanger>& changer) {
  changer.Base<engine::Component>()
      .Field("delay", &LoadAppSceneChanger::delay)
      .Field("defaultSceneName", &LoadAppSceneChanger::defaultSceneName)
      .Field("loadSlider", &LoadAppSceneChanger::loadSlider)
      .Service(&LoadAppSceneChanger::preferences);
}

void LoadAppSceneChanger::OnStart() { loading_ = Load(); }

std::string LoadAppSceneChanger::SceneToLoad() const {
  std::string saved = preferences != nullptr
                          ? preferences->GetString(SceneFeature::SceneSaveNameKey, defaultSceneName)
                          : defaultSceneName;
  engine::Log::Info("[LoadAppSceneChanger] Loading last saved scene asynchronously: {}", saved);
  // The boot scene itself would only load itself again, for ever.
  if (world().BuildIndexOf(saved) < 0 || saved == object().scene().name()) {
    engine::Log::Warning("[LoadAppSceneChanger] Saved scene \"{}\" cannot be loaded; loading \"{}\"", saved,
                         defaultSceneName);
    return defaultSceneName;
  }
  return saved;
}

engine::Routine LoadAppSceneChanger::Load() {
  co_await engine::GameSeconds(delay);
  // With the slider full at 0.324, a load progress of 0.162 shows as half filled; past 0.324 the
  // slider stays at 1 while loading runs on.
  co_await LoadSceneWithSlider(*this, SceneToLoad(), loadSlider, kSliderFullAt);
}

}  // namespace game
