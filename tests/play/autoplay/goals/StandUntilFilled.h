#pragma once

#include <string>

#include "autoplay/Goal.h"

namespace autoplay {

/// Stands still on a pad while it fills. A pad that stops filling for a while (it wants what
/// the player lacks, or serves someone else) is left alone for a time.
class StandUntilFilled : public Goal {
 public:
  std::string_view Name() const override { return "stand until filled"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  std::string pad_;
  uint32_t count_ = 0;
  double lastProgress_ = 0;
};

}  // namespace autoplay
