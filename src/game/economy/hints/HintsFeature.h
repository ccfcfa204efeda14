#pragma once

#include "engine/core/Handle.h"
#include "game/framework/core/BaseFeature.h"

namespace engine {
class World;
}

namespace game {

class HintsController;
class RuntimeUIFeature;

/// Makes the hint card's view once per run, on the lowest interface layer, and hands it to
/// whichever shelter's `HintsManager` is alive.
class HintsFeature : public BaseFeature<> {
 public:
  static constexpr const char* ViewPath = "UI/Hints/HINTS";

  engine::Handle<HintsController> hintsController;

  void Initialize();
  HintsController* controller() const;

  static void Describe(engine::Schema<HintsFeature>& feature);

 private:
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  engine::World* world_ = nullptr;
};

}  // namespace game
