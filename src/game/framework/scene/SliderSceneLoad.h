#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"

namespace engine {
class Component;
class Slider;
}  // namespace engine

namespace game {

/// Loads a scene in the background for a boot loader and shows the progress on its slider:
/// each frame the slider reads progress / `fullAt` (kept within 0..1); once the load has
/// reached 0.9, where it waits while activation is held back, the slider is filled and the
/// new scene may replace the old. The routine belongs to `owner` and ends with it.
engine::Routine LoadSceneWithSlider(engine::Component& owner, std::string sceneName,
                                    engine::Handle<engine::Slider> slider, float fullAt);

}  // namespace game
