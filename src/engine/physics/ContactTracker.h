#pragma once

#include <compare>
#include <vector>

#include "engine/physics/BodyId.h"
#include "engine/physics/ContactReport.h"

namespace engine {

/// Turns the set of pairs that touch in each step into Enter, Stay and Exit reports by
/// comparing it with the previous step's set. Reports come sorted by pair, so the same
/// touching pairs give the same reports whatever order they were found in. Storage is kept
/// between steps, so a steady state allocates nothing.
class ContactTracker {
 public:
  struct Pair {
    BodyId a;
    BodyId b;
    bool trigger = false;
    friend auto operator<=>(const Pair&, const Pair&) = default;
  };

  /// Compares `touching` (any order, duplicates allowed, `a` < `b`) with the previous step
  /// and appends the reports to `reports`. `touching` is left holding scratch storage.
  void Update(std::vector<Pair>& touching, std::vector<ContactReport>& reports);

  /// Drops the body's current overlaps without reporting an exit for them.
  void Forget(BodyId body);

 private:
  std::vector<Pair> previous_;
};

}  // namespace engine
