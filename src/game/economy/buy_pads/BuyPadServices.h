#pragma once

#include <string>

namespace game {

/// What the purchase sequence tells the meta-game's delayed feature unlocks: how many
/// purchases it counts so far. Served through the composition root.
class IDelayedUnlocks {
 public:
  virtual ~IDelayedUnlocks() = default;
  virtual void TryUnlockAt(int purchaseIndex) = 0;
};

}  // namespace game
