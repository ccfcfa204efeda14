#pragma once

#include "engine/core/Signal.h"

namespace game {

/// What the currencies need of the player's progression, which the meta-game keeps: a check,
/// after every token gain, whether the next progression pad can now be bought; whether
/// progression is unlocked; and the signal raised when it unlocks.
class IPlayerProgression {
 public:
  virtual ~IPlayerProgression() = default;
  virtual void CheckCanBuy() = 0;
  virtual bool IsUnlocked() const = 0;
  virtual engine::Signal<>& OnUnlockedSignal() = 0;
};

}  // namespace game
