#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace engine {
namespace {

glm::quat AboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST(AnimationClip, SamplesAtKeysAndBetweenThemForEachInterpolation) {
  struct Case {
    Interpolation mode;
    float time;
    float expected;
  };
  // Keys: y = 0 at t 0, y = 1 at t 1, y = 3 at t 2.
  const Case cases[] = {
      {Interpolation::Linear, 0.0f, 0.0f},   {Interpolation::Linear, 1.0f, 1.0f},
      {Interpolation::Linear, 0.25f, 0.25f}, {Interpolation::Linear, 1.5f, 2.0f},
      {Interpolation::Linear, -1.0f, 0.0f},  {Interpolation::Linear, 9.0f, 3.0f},
      {Interpolation::Smooth, 0.5f, 0.5f},   {Interpolation::Smooth, 0.25f, 0.15625f},
      {Interpolation::Smooth, 2.0f, 3.0f},   {Interpolation::Step, 0.99f, 0.0f},
      {Interpolation::Step, 1.0f, 1.0f},     {Interpolation::Step, 1.7f, 1.0f},
  };
  for (const Case& c : cases) {
    BoneChannel channel{"arm"};
    channel.interpolation = c.mode;
    channel.positions = {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}, {2.0f, {0, 3, 0}}};
    BoneTransform rest;
    rest.translation = {5, 10, 0};
    const BoneTransform out = channel.Sample(c.time, rest);
    EXPECT_FLOAT_EQ(out.translation.y, 10.0f + c.expected) << static_cast<int>(c.mode) << " at " << c.time;
    EXPECT_FLOAT_EQ(out.translation.x, 5.0f) << "translation keys are offsets from rest";
  }
}

TEST(AnimationClip, RotationsApplyAfterRestAndSlerpTheShortWay) {
  BoneChannel channel{"head"};
  // 170 degrees and -170 degrees are 20 degrees apart through 180, not 340 through 0.
  channel.rotations = {{0.0f, AboutY(170.0f)}, {1.0f, AboutY(-170.0f)}};
  BoneTransform rest;
  rest.rotation = AboutY(10.0f);
  const BoneTransform mid = channel.Sample(0.5f, rest);
  EXPECT_LT(AngleBetween(mid.rotation, AboutY(10.0f) * AboutY(180.0f)), 0.01f);
  // A channel with rotations only leaves translation and scale at rest.
  rest.translation = {1, 2, 3};
  rest.scale = {2, 2, 2};
  const BoneTransform start = channel.Sample(0.0f, rest);
  EXPECT_EQ(start.translation, rest.translation);
  EXPECT_EQ(start.scale, rest.scale);
}

std::vector<std::string> Fired(const AnimationClip& clip, double from, double to, bool includeStart) {
  std::vector<const ClipEvent*> events;
  clip.EventsBetween(from, to, includeStart, events);
  std::vector<std::string> names;
  for (const ClipEvent* event : events) names.push_back(event->handler);
  return names;
}

TEST(AnimationClip, LoopingEventsAtStartAndEndFireOncePerPassEvenWhenSkipped) {
  AnimationClip clip("Walk", 1.0f, true);
  clip.AddEvent(0.0f, "Start");
  clip.AddEvent(0.5f, "Mid");
  clip.AddEvent(1.0f, "End");
  using Names = std::vector<std::string>;
  EXPECT_EQ(Fired(clip, 0.0, 0.1, true), (Names{"Start"}));
  EXPECT_EQ(Fired(clip, 0.1, 0.4, false), Names{});
  // A step from 0.4 to 1.2 crosses the middle, the end of pass one and the start of pass two.
  EXPECT_EQ(Fired(clip, 0.4, 1.2, false), (Names{"Mid", "End", "Start"}));
  // Landing exactly on the seam fires it there and not again on the next step.
  EXPECT_EQ(Fired(clip, 1.2, 2.0, false), (Names{"Mid", "End", "Start"}));
  EXPECT_EQ(Fired(clip, 2.0, 2.3, false), Names{});
  // One long step covers two full passes.
  EXPECT_EQ(Fired(clip, 2.3, 4.3, false), (Names{"Mid", "End", "Start", "Mid", "End", "Start"}));
}

TEST(AnimationClip, OnceThroughClipFiresItsEndOnceAndHoldsTheLastFrame) {
  AnimationClip clip("Sit", 2.0f, false);
  clip.AddEvent(2.0f, "Done");
  clip.AddEvent(0.0f, "Begin");
  using Names = std::vector<std::string>;
  EXPECT_EQ(Fired(clip, 0.0, 2.0, true), (Names{"Begin", "Done"}));
  EXPECT_EQ(Fired(clip, 2.0, 2.0, false), Names{});
  EXPECT_FLOAT_EQ(clip.LocalTime(5.0), 2.0f);
  EXPECT_FLOAT_EQ(AnimationClip("Loop", 2.0f, true).LocalTime(5.0), 1.0f);
}

TEST(AnimationClip, AddingTheSameEventTwiceKeepsOne) {
  AnimationClip clip("Eat", 1.0f, true);
  EXPECT_TRUE(clip.AddEvent(0.5f, "Bite"));
  EXPECT_FALSE(clip.AddEvent(0.5f, "Bite"));
  EXPECT_TRUE(clip.AddEvent(0.5f, "Chew"));
  EXPECT_TRUE(clip.AddEvent(0.2f, "Bite"));
  // Out of range times are clamped into the clip, and then count as the same event.
  EXPECT_TRUE(clip.AddEvent(3.0f, "End"));
  EXPECT_FALSE(clip.AddEvent(1.0f, "End"));
  ASSERT_EQ(clip.Events().size(), 4u);
  EXPECT_FLOAT_EQ(clip.Events().front().time, 0.2f);
  EXPECT_FLOAT_EQ(clip.Events().back().time, 1.0f);
}

}  // namespace
}  // namespace engine
