#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Maths.h"
#include "game/framework/core/BaseController.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// How a belt runs: whether it moves, and how fast its surface scrolls.
class ConveyorConfig : public BaseControllerConfig {
 public:
  bool ConveyorActive = true;
  float speed = 1;

  static void Describe(engine::Schema<ConveyorConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("ConveyorActive", &ConveyorConfig::ConveyorActive)
        .Field("speed", &ConveyorConfig::speed);
  }
};

/// Scrolls a belt's surface along its length in game time, so the belt looks as if it runs.
class ConveyorController : public BaseController<ConveyorConfig> {
 public:
  engine::Handle<engine::MeshRenderer> meshRenderer;
  engine::Vec2 offset{0, 0};

  /// Kept for the wiring; the speed comes from the configuration.
  void SetSpeed(float) {}

  void OnStart() override;
  void Frame(float dt);

  static void Describe(engine::Schema<ConveyorController>& conveyor);
};

}  // namespace game
