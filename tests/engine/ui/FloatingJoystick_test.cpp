/*
 * Checks a joystick that appears under the finger: which touches it accepts, how the finger's
 * offset becomes axes, and how it lets go. Each helper feeds one touch event and then runs a step,
 * so the stick has seen the event before a test reads it. The axes are read both from the stick
 * and through the input's named axes, which the keyboard shares.
 */
#include "engine/ui/FloatingJoystick.h"

#include <gtest/gtest.h>

#include "support/ExpectLog.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

/// A stick over the lower half of the screen, with a button in its bottom-right corner.
class JoystickTest : public testing::Test {
 protected:
  // The anchors run from half the height to the bottom, so the area covers design y from 960 to
  // 1920. The button is added later and covers 880 to 1080 by 1720 to 1920, inside that area.
  JoystickTest() {
    RectTransform& area = fixture.Element("stickArea", {0, 0}, {0, 0});
    area.anchorMin = {0, 0.5f};
    area.anchorMax = {1, 1};
    area.sizeDelta = {0, 0};
    area.pivot = {0, 0};
    stick = &area.object().AddComponent<FloatingJoystick>();
    stick->radius = 100;
    stick->deadZone = 0.2f;
    fixture.AddButton("shop", {1, 1}, {200, 200});
    fixture.Step();
  }
  void Press(glm::vec2 at, int finger = 1) {
    fixture.input.Press(fixture.ToScreen(at), finger);
    fixture.Step();
  }
  void MoveTo(glm::vec2 at, int finger = 1) {
    fixture.input.Move(fixture.ToScreen(at), finger);
    fixture.Step();
  }

  support::UiFixture fixture{glm::vec2(540, 960)};
  FloatingJoystick* stick = nullptr;
};

TEST_F(JoystickTest, TheStickStartsUnderTheFingerAndGivesClampedAxesBeyondTheDeadZone) {
  Press({400, 1400});
  EXPECT_TRUE(stick->held());
  EXPECT_EQ(stick->axes(), glm::vec2(0));
  struct Case {
    glm::vec2 offset;
    glm::vec2 axes;
  };
  // Offsets are divided by the radius of 100, and up is positive although design y grows
  // downwards. (300, 0) is clamped to 1. (10, 10) is about 0.14 long, under the dead zone of 0.2,
  // and gives nothing. Beyond the dead zone there is no rescaling: 50 gives 0.5.
  const Case cases[] = {
      {{50, 0}, {0.5f, 0}}, {{0, -60}, {0, 0.6f}},       {{300, 0}, {1, 0}},
      {{10, 10}, {0, 0}},   {{-60, 80}, {-0.6f, -0.8f}},
  };
  for (const Case& c : cases) {
    MoveTo(glm::vec2(400, 1400) + c.offset);
    EXPECT_NEAR(stick->horizontal(), c.axes.x, 1e-4) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(stick->vertical(), c.axes.y, 1e-4) << c.offset.x << "," << c.offset.y;
  }
  // The stick steers the named axes, as the keys do.
  EXPECT_NEAR(fixture.input.GetAxis("Horizontal"), -0.6f, 1e-4);
  // The key adds to the stick instead of replacing it: -0.8 + 1 = 0.2.
  fixture.input.KeyDown("W");
  fixture.Step();
  EXPECT_NEAR(fixture.input.GetAxis("Vertical"), 0.2f, 1e-4);
  // Drawn as a base and a knob that sits where the finger is.
  const auto& commands = fixture.ui.Layer().commands;
  ASSERT_GE(commands.size(), 2u);
  // The base comes first and the knob over it. Its centre is the press point plus the last offset,
  // 400 - 60 = 340.
  const auto& knob = std::get<UiRect>(commands[1]);
  EXPECT_NEAR(knob.position.x + knob.size.x / 2, 340, 0.01f);
  EXPECT_FLOAT_EQ(knob.cornerRadius, knob.size.x / 2);

  fixture.input.Release(1);
  fixture.Step();
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(fixture.input.GetAxis("Horizontal"), 0);
}

TEST_F(JoystickTest, TouchesOutsideItsAreaOrOnAButtonDoNotTakeIt) {
  // Above the area, which begins at y = 960.
  Press({400, 500});
  EXPECT_FALSE(stick->held());
  Press({1000, 1850}, 2);
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(fixture.ui.Layer().commands.size(), 2u);  // the shop button and its label only
}

TEST_F(JoystickTest, AForcedReleaseHoldsUntilANewTouchBegins) {
  Press({400, 1400});
  MoveTo({500, 1400});
  EXPECT_EQ(stick->horizontal(), 1);
  stick->ForceRelease();
  EXPECT_EQ(stick->horizontal(), 0);
  // Finger 1 is still down and moving within the area, yet it may not take the stick back.
  MoveTo({300, 1400});
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(fixture.input.GetAxis("Horizontal"), 0);
  fixture.input.Release(1);
  fixture.Step();
  Press({200, 1200}, 3);
  MoveTo({200, 1300}, 3);
  EXPECT_TRUE(stick->held());
  // A full radius downwards, from 1200 to 1300.
  EXPECT_EQ(stick->vertical(), -1);
}

}  // namespace
}  // namespace engine
