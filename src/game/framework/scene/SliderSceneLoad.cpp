/*
 * Runs one background scene load frame by frame, copying its progress to a slider and releasing
 * activation when the load is ready.
 */
#include "game/framework/scene/SliderSceneLoad.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {
constexpr float kActivationProgress = 0.9f;
}

engine::Routine LoadSceneWithSlider(engine::Component& owner, std::string sceneName,
                                    engine::Handle<engine::Slider> slider, float fullAt) {
  auto load = owner.world().LoadSceneAsync(sceneName);
  load->allowSceneActivation = false;
  while (!load->isDone) {
    // The handle is resolved anew each frame, so loading continues even if the slider disappears.
    // With fullAt 0.9, progress 0.45 reads 0.5.
    if (engine::Slider* shown = slider.Get())
      shown->SetValue(std::clamp(load->progress / fullAt, 0.0f, 1.0f));
    if (load->progress >= kActivationProgress) {
      if (engine::Slider* shown = slider.Get()) shown->SetValue(1);
      load->allowSceneActivation = true;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
