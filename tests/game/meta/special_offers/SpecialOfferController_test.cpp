/*
 * Pins the borders of the offer's countdown label: 600 seconds still show seconds, 601 only
 * minutes, 3600 only hours, and leftovers are cut off, not rounded.
 */
#include "game/meta/special_offers/SpecialOfferController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SpecialOfferTimerLabel, HoursMinutesAndSecondsByTheTimeLeft) {
  const std::pair<float, const char*> cases[] = {
      {3700, "1h"}, {3600, "1h"},        {7300, "2h"},      {900, "15m"},
      {601, "10m"}, {600, "10m 00 sec"}, {65, "1m 05 sec"}, {0, "0m 00 sec"},
  };
  for (const auto& [left, text] : cases) EXPECT_EQ(SpecialOfferController::TimerLabel(left), text) << left;
}

}  // namespace
}  // namespace game
