/*
 * Prices by the share of the maximum reached; a share exactly on a boundary takes the lower price.
 */
#include "game/economy/video_placements/PriceCalculator.h"

#include <algorithm>

namespace game {

int PriceCalculator::PriceCalculate(float value, float maxValue) {
  // Negated so that a NaN maximum also returns 0.
  if (!(maxValue > 0)) return 0;
  float part = std::min(std::max(value, 0.0f), maxValue) / maxValue * 100.0f;
  // 25 of 100 is not below 25, so it costs 3.
  if (part < 25) return 4;
  if (part < 50) return 3;
  if (part < 75) return 2;
  return 1;
}

}  // namespace game
