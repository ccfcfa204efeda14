#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace game {

/// The shelter's record of bought rooms, as the economy sees it: every buy pad reports its
/// object name when it is bought or restored as bought, and whoever waits for a room asks
/// whether its pad has reported yet or listens for the next report. The shelter simulation
/// serves it through the composition root.
class IRoomProgress {
 public:
  virtual ~IRoomProgress() = default;
  virtual void NotifyBuyControllerLoaded(const std::string& controllerObjectName) = 0;
  virtual bool IsLoaded(const std::string& controllerObjectName) const = 0;
  virtual engine::Signal<std::string>& OnBuyControllerLoaded() = 0;
};

}  // namespace game
