#pragma once

#include <string>

namespace game {

/// What a buy pad tells the shelter's room progress: the object name of a pad that was bought
/// or restored as bought. The shelter simulation serves it through the composition root.
class IRoomProgress {
 public:
  virtual ~IRoomProgress() = default;
  virtual void NotifyBuyControllerLoaded(const std::string& controllerObjectName) = 0;
};

/// What the purchase sequence tells the meta-game's delayed feature unlocks: how many
/// purchases it counts so far. Served through the composition root.
class IDelayedUnlocks {
 public:
  virtual ~IDelayedUnlocks() = default;
  virtual void TryUnlockAt(int purchaseIndex) = 0;
};

}  // namespace game
