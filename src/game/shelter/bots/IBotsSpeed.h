#pragma once

#include "engine/core/Signal.h"

namespace game {

/// The run-wide multiplier of the bots' walking speed, as the walking layer sees it. The
/// meta-game serves it; the composition root binds it.
class IBotsSpeed {
 public:
  virtual ~IBotsSpeed() = default;
  virtual float CurrentSpeedModifier() const = 0;
  /// Raised after each announced change of the multiplier.
  virtual engine::Signal<>& ModifierChanged() = 0;
};

}  // namespace game
