/*
 * Checks that the modifier starts at 1 and that SetSpeedModifier raises its event on every call
 * here, even for an unchanged value, while a direct write to the field stays silent.
 */
#include "game/meta/crew_speed/BotsSpeedFeature.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BotsSpeedFeatureTest, StartsAtOneAndOnlyTheAnnouncedChangeIsHeard) {
  BotsSpeedFeature feature;
  EXPECT_FLOAT_EQ(feature.CurrentSpeedModifier(), 1);
  int heard = 0;
  feature.OnModifierChanged.Add([&] { ++heard; });
  feature.SetSpeedModifier(1.5f);
  feature.SetSpeedModifier(1.5f);
  EXPECT_EQ(heard, 2);
  EXPECT_FLOAT_EQ(feature.SpeedModifier, 1.5f);
  feature.SpeedModifier = 3;
  EXPECT_EQ(heard, 2);
  EXPECT_FLOAT_EQ(feature.CurrentSpeedModifier(), 3);
}

}  // namespace
}  // namespace game
