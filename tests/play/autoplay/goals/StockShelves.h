#pragma once

#include <string>

#include "autoplay/Goal.h"
#include "autoplay/WalkWatch.h"

namespace engine {
class Object;
}

namespace autoplay {

/// Keeps the shelves that hobos take an item from on their way to a station stocked: when one
/// runs low, it fetches a load of that kind from a stack that holds it and stands in front of
/// the shelf until the carry is empty or the shelf full.
class StockShelves : public Goal {
 public:
  std::string_view Name() const override { return fetching_ ? "fetch items for a shelf" : "stock a shelf"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  std::string shelf_;
  std::string target_;
  engine::Object* zone_ = nullptr;
  bool fetching_ = true;
  int count_ = -1;
  double lastChange_ = 0;
  double lastActed_ = -1;
  WalkWatch walk_;
};

}  // namespace autoplay
