#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Tells whether something stands behind a target, as seen along the target's forward.
/// The component form carries no state; scenes hold it where other parts look it up.
class PositionsCalculator : public engine::Component {
 public:
  /// True when `objectToCheck` is behind `target`; an object at the target's own position
  /// is not behind it.
  static bool IsBehindTarget(const engine::Transform& target, const engine::Transform& objectToCheck);

  static void Describe(engine::Schema<PositionsCalculator>& calculator) {
    calculator.Base<engine::Component>();
  }
};

}  // namespace game
