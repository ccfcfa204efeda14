/*
 * Feeds key, touch, mouse and window events into a world's Input and checks what can be read after
 * each step of that world. Events are queued by calls such as Press or KeyDown and become visible
 * with the next Step, so the tests alternate between the two. Phases and key edges last one frame,
 * which is why the number of steps between checks matters.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "support/ExpectLog.h"

namespace engine {
namespace {

/// Reads what a component sees of the keyboard in its frame callback, so the test can compare
/// two readers within one frame.
class KeyWatcher : public Component {
 public:
  // Set by the test after the component is added and before the first step; Frame uses it without
  // a check.
  std::vector<std::string>* seen = nullptr;
  void Frame(float) {
    auto& input = world().GetSystem<Input>();
    // Joins the three answers into one word: a frame in which the key goes down gives "downheld",
    // a later one "held", and the release "up".
    seen->push_back(std::string(input.GetKeyDown("Space") ? "down" : "") +
                    (input.GetKey("Space") ? "held" : "") + (input.GetKeyUp("Space") ? "up" : ""));
  }
};

class InputTest : public testing::Test {
 protected:
  World world;
  // Refers into `world`, so it must be declared after it.
  Input& input = world.GetSystem<Input>();
  void Step() { world.Step(1.0f / 60.0f); }
  // A missing touch fails the test here, and Canceled is returned so that the test can go on
  // without following a null pointer.
  TouchPhase PhaseOf(int finger) {
    const Touch* touch = input.FindTouch(finger);
    EXPECT_NE(touch, nullptr);
    return touch != nullptr ? touch->phase : TouchPhase::Canceled;
  }
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesOnePerFrameAndTheMouseIsTouchZero) {
  input.Press({100, 200});
  Step();
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButton());
  Step();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
  EXPECT_FALSE(input.GetMouseButtonDown());
  input.Move({130, 180});
  Step();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
  // The delta is the new position less the old one: 130 - 100 is 30 and 180 - 200 is -20.
  EXPECT_EQ(input.FindTouch(0)->deltaPosition, glm::vec2(30, -20));
  EXPECT_EQ(input.mousePosition(), glm::vec2(130, 180));
  input.Release();
  Step();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
  // Release was given no position, so the touch ends where it last was.
  EXPECT_EQ(input.FindTouch(0)->position, glm::vec2(130, 180));
  EXPECT_TRUE(input.GetMouseButtonUp());
  Step();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.GetMouseButton());
}

TEST_F(InputTest, FingersAreListedInTheOrderTheyBeganAndCancelEndsOnlyOne) {
  input.Press({10, 10}, 2);
  input.Press({20, 20}, 1);
  Step();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0)->fingerId, 2);
  EXPECT_EQ(input.GetTouch(1)->fingerId, 1);
  // These are fingers 1 and 2; only finger 0 stands for the mouse button.
  EXPECT_FALSE(input.GetMouseButton());
  input.Cancel(2);
  Step();
  EXPECT_EQ(PhaseOf(2), TouchPhase::Canceled);
  EXPECT_EQ(PhaseOf(1), TouchPhase::Stationary);
  // A cancelled touch is still listed for the frame that reports it and is gone one step later.
  Step();
  EXPECT_EQ(input.touchCount(), 1);
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreSplitSoTheTapIsNotLost) {
  input.Press({5, 5}, 1);
  input.Release({5, 5}, 1);
  input.KeyDown("E");
  input.KeyUp("E");
  Step();
  EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
  EXPECT_TRUE(input.GetKeyDown("E"));
  EXPECT_FALSE(input.GetKeyUp("E"));
  // The release was queued before the first step but is reported only in this one, so both edges
  // can be seen.
  Step();
  EXPECT_EQ(PhaseOf(1), TouchPhase::Ended);
  EXPECT_TRUE(input.GetKeyUp("E"));
  EXPECT_FALSE(input.GetKey("E"));
}

TEST_F(InputTest, KeyEdgesAreSeenByEveryCallbackOfTheFrameAndNeverRepeated) {
  std::vector<std::string> first, second;
  world.CreateObject("a").AddComponent<KeyWatcher>().seen = &first;
  world.CreateObject("b").AddComponent<KeyWatcher>().seen = &second;
  Step();  // both start
  input.KeyDown("Space");
  // A repeat from a held key must not count as a second press, so `expected` has "down" only once.
  input.Queue({.type = InputEventType::KeyDown, .key = "Space", .repeat = true});
  Step();
  Step();
  input.KeyUp("Space");
  Step();
  Step();
  // One entry for each of the five steps; the first is empty because no key had been touched yet.
  std::vector<std::string> expected{"", "downheld", "held", "up", ""};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
}

TEST_F(InputTest, NamedAxesCombineKeysAndSticksWithinOne) {
  struct Case {
    std::vector<std::string> keys;
    glm::vec2 stick;
    float horizontal, vertical;
  };
  // Opposite keys cancel out, and the sum of keys and stick is kept within -1 and 1. S with a
  // stick at 0.25 gives -1 + 0.25 = -0.75, and Right with 0.8 gives 1 instead of 1.8.
  const std::vector<Case> cases = {
      {{"D"}, {0, 0}, 1, 0},        {{"Left", "W"}, {0, 0}, -1, 1},
      {{"A", "D"}, {0, 0}, 0, 0},   {{"S"}, {0.5f, 0.25f}, 0.5f, -0.75f},
      {{"Right"}, {0.8f, 0}, 1, 0}, {{}, {-0.3f, 0.6f}, -0.3f, 0.6f},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that neither held keys nor the feed carry over into the next.
    World fresh;
    auto& axes = fresh.GetSystem<Input>();
    axes.AddAxisFeed({}, [&] { return c.stick; });
    for (const auto& key : c.keys) axes.KeyDown(key);
    fresh.Step(0.016f);
    EXPECT_FLOAT_EQ(axes.GetAxis("Horizontal"), c.horizontal) << c.keys.size();
    EXPECT_FLOAT_EQ(axes.GetAxis("Vertical"), c.vertical) << c.keys.size();
  }
  EXPECT_EQ(input.GetAxis("Sideways"), 0);
}

TEST_F(InputTest, AFeedEndsWithItsOwner) {
  Object& owner = world.CreateObject("stick");
  input.AddAxisFeed(Handle<Thing>(&owner), [] { return glm::vec2(1, 0); });
  Step();
  EXPECT_EQ(input.GetAxis("Horizontal"), 1);
  // The feed was added with this object as its owner, so it stops adding to the axis without being
  // removed by hand.
  world.Destroy(owner);
  Step();
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, ActivityCountsTouchesMouseMovesAndKeysButNotIdleFrames) {
  Step();
  EXPECT_FALSE(input.AnyActivity());
  input.Move({3, 4});
  Step();
  EXPECT_TRUE(input.AnyActivity());
  Step();
  EXPECT_FALSE(input.AnyActivity());
  input.Press({3, 4});
  Step();
  Step();
  EXPECT_TRUE(input.AnyActivity());  // a held button keeps the player present
  input.Release();
  Step();
  // The first step still reports the end of the touch; only the second is idle.
  Step();
  EXPECT_FALSE(input.AnyActivity());
  input.KeyDown("Q");
  Step();
  EXPECT_TRUE(input.AnyActivity());
  EXPECT_FALSE(input.handheld);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverythingHeld) {
  input.Press({1, 1});
  input.KeyDown("W");
  Step();
  input.Queue({.type = InputEventType::FocusLost});
  // Queued behind the loss of focus and handled in the same step, so one event does not hold up
  // the other.
  input.Queue({.type = InputEventType::WindowResized, .size = {720, 1280}});
  Step();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Canceled);
  EXPECT_FALSE(input.GetKey("W"));
  // Letting go on lost focus also reports the key's up edge, so code that waits for it is not left
  // hanging.
  EXPECT_TRUE(input.GetKeyUp("W"));
  EXPECT_EQ(input.screenSize(), glm::vec2(720, 1280));
}

}  // namespace
}  // namespace engine
