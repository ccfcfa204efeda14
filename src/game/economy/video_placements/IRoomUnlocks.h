#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace game {

/// What a mover that waits for a room needs of the shelter's room progress: whether a buy pad
/// has reported itself bought in this run, and the report of each one that does. The
/// shelter simulation serves it through the composition root.
class IRoomUnlocks {
 public:
  virtual ~IRoomUnlocks() = default;
  virtual bool IsLoaded(const std::string& controllerObjectName) const = 0;
  virtual engine::Signal<std::string>& OnBuyControllerLoaded() = 0;
};

}  // namespace game
