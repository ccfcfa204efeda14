#pragma once

#include <string>

#include "engine/core/Maths.h"
#include "game/kit/activators/Interact.h"

namespace game {

/// Grows (or shrinks) an object's local scale by a step, smoothly, each time it is activated.
class ScaleByTween : public VexAction {
 public:
  engine::Handle<engine::Object> Target;
  engine::Vec3 ChangeOn{1, 1, 1};
  float duration = 1;
  /// Name of an ease ("OutBack"); empty for the tweens' default.
  std::string ScaleEase;

  void OnStart() override;
  void Activate() override;

  static void Describe(engine::Schema<ScaleByTween>& action);
};

}  // namespace game
