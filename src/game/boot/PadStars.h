#pragma once

#include "game/economy/buy_pads/PadCollaborators.h"
#include "game/economy/star_level/LevelFeature.h"

namespace game {

/// Serves the stars a bought pad earns from the star level.
class PadStars : public IPadStars {
 public:
  explicit PadStars(LevelFeature& level) : level_(level) {}
  void Spawn(int count) override { level_.Spawn(count); }

 private:
  LevelFeature& level_;
};

}  // namespace game
