#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Small movements wired from event lists: put the object where another stands, or give a
/// target a quick random turn round its height.
class MovementsProvider : public engine::Component {
 public:
  /// Takes `newPosTransform`'s world position; nothing without one.
  void SetPos(engine::Transform* newPosTransform);
  /// Turns `target` over 0.3 s to a random heading in [-180, 180] degrees, upright.
  void DoObjectRandomYRotation(engine::Transform* target);

  static void Describe(engine::Schema<MovementsProvider>& provider);
};

}  // namespace game
