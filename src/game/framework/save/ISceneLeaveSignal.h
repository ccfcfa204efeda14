#pragma once

#include "engine/core/Signal.h"

namespace game {

/// What the save controllers need from scene flow: the signal raised just before the player
/// leaves a shelter for another one, while the old shelter is still the active scene. The scene
/// feature serves it; with nothing bound, controllers save only at pause and quit.
class ISceneLeaveSignal {
 public:
  virtual ~ISceneLeaveSignal() = default;
  virtual engine::Signal<>& BeforeSceneLoadedSignal() = 0;
};

}  // namespace game
