#pragma once

#include <string_view>

#include "autoplay/Hands.h"
#include "autoplay/Situation.h"

namespace autoplay {

/// One thing the autoplayer knows how to do. The planner asks each goal in turn whether it has
/// something to do now and lets the first that has act for one frame. A new behaviour is a new
/// goal in a file of its own, added to the planner's list.
class Goal {
 public:
  virtual ~Goal() = default;
  virtual std::string_view Name() const = 0;
  /// Whether there is something to do in this situation.
  virtual bool Wanted(const Situation& now) = 0;
  /// Acts for one frame, through the hands only.
  virtual void Act(const Situation& now, Hands& hands) = 0;
};

}  // namespace autoplay
