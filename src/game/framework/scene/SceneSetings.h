#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace game {

/// Asks for the frame rate the shelters are made for once its scene starts.
class SceneSetings : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 120;

  void OnStart() override { world().time.targetFrameRate = kTargetFrameRate; }

  static void Describe(engine::Schema<SceneSetings>& settings) { settings.Base<engine::Component>(); }
};

}  // namespace game
