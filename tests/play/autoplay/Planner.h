#pragma once

#include <memory>
#include <vector>

#include "autoplay/Goal.h"

namespace autoplay {

/// Chooses what to do: the first wanted goal of a list in order of urgency. With nothing
/// wanted the player lets go of the stick.
class Planner {
 public:
  /// The goals the autoplayer has today, most urgent first; without `takeOffers` it leaves the
  /// video and gem offers alone. With `buyFirst` purchases (and the money for them) come before
  /// the service; without, a purchase waits until nothing else is wanted, as the endurance
  /// player has always played.
  static Planner Standard(bool takeOffers = true, bool buyFirst = false);

  void Add(std::unique_ptr<Goal> goal) { goals_.push_back(std::move(goal)); }
  /// Decides and acts for one frame; the goal that acted, or none.
  Goal* Decide(const Situation& now, Hands& hands);

 private:
  std::vector<std::unique_ptr<Goal>> goals_;
};

}  // namespace autoplay
