/*
 * Runs the easing curves at their ends, outside their range and at a few points between, and
 * checks that names and values convert both ways. Inputs beyond 0 and 1 must give exactly the end
 * values, although some curves leave that range on the way.
 */
#include "engine/async/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndHasAName) {
  // The loop needs the enum to count up from 0 without gaps and to end with OutElastic; an ease
  // added after it would go untested.
  for (int i = 0; i <= static_cast<int>(Ease::OutElastic); ++i) {
    auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(ease)));
    EXPECT_EQ(ApplyEase(ease, 0), 0.0f);
    EXPECT_EQ(ApplyEase(ease, 1), 1.0f);
    EXPECT_EQ(ApplyEase(ease, -2), 0.0f);
    EXPECT_EQ(ApplyEase(ease, 3), 1.0f);
    // Just inside the ends the curve is continuous with them.
    EXPECT_NEAR(ApplyEase(ease, 1e-4f), 0.0f, 0.01f);
    EXPECT_NEAR(ApplyEase(ease, 1 - 1e-4f), 1.0f, 0.01f);
    EXPECT_EQ(ParseEase(EaseName(ease)), ease);
  }
  EXPECT_FALSE(ParseEase("Wobbly").has_value());
}

TEST(Ease, ShapesBetweenTheEnds) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // For instance, InOutCubic in its first half is 4t^3, so 0.25 gives 4 * 0.015625 = 0.0625.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);
  EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0.0f);   // pulls back before going
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots before settling
  EXPECT_GT(ApplyEase(Ease::OutElastic, 0.15f), 1.0f);
}

}  // namespace
}  // namespace engine
