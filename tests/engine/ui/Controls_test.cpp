/*
 * Drives scrolling lists, sliders and toggles through simulated touches and checks the state each
 * control ends in. Touches are given in design pixels and go through the shared UI fixture, whose
 * click counter shows whether a button took a gesture or lost it. The list tests share a laid-out
 * scroll view, while the slider and toggle tests build their own scene. Values set from code take
 * effect at once, but screen rectangles are read after a step has laid them out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "support/ExpectLog.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

/// A list of ten 200-pixel buttons seen through a 600 by 800 window at the top-left.
class ScrollFixture : public testing::Test {
 protected:
  // The list has no height of its own: the anchors stretch it across the view's width, and the
  // fitter makes it as tall as its ten children, 10 * 200 = 2000. The closing step runs that
  // layout, so the tests start with a range of 2000 - 800 = 1200.
  ScrollFixture() {
    RectTransform& view = fixture.Element("view", {0, 0}, {600, 800});
    view.object().AddComponent<ImageView>();
    scroll = &view.object().AddComponent<ScrollView>();
    RectTransform& list = fixture.Element("list", {0, 0}, {0, 0}, {}, &view.object());
    list.anchorMin = {0, 0};
    list.anchorMax = {1, 0};
    list.object().AddComponent<VerticalLayout>();
    list.object().AddComponent<ContentSizeFitter>();
    scroll->content = &list;
    for (int i = 0; i < 10; ++i) {
      buttons.push_back(&fixture.AddButton("item", {0, 0}, {600, 200}, {}, &list.object()));
    }
    fixture.Step();
  }
  // Pixels scrolled down from the top. The normalized position runs from 1 at the top to 0 at the
  // end, hence the inversion: 0.75 over a range of 1200 is an offset of 300.
  float Offset() { return (1.0f - scroll->normalizedPosition()) * scroll->range(); }

  support::UiFixture fixture;
  ScrollView* scroll = nullptr;
  std::vector<Button*> buttons;
};

TEST_F(ScrollFixture, ATapClicksTheButtonButADragScrollsTheListInstead) {
  EXPECT_FLOAT_EQ(scroll->range(), 1200);
  fixture.Tap({300, 300});
  EXPECT_EQ(fixture.clicks, 1);

  // Without inertia the list stops where the finger leaves it, so the offset can be compared with
  // the drag's length, 700 - 300 = 400. The finger goes down on buttons[3], which spans 600 to
  // 800.
  scroll->inertia = false;
  fixture.Drag({300, 700}, {300, 300}, 8);
  EXPECT_EQ(fixture.clicks, 1);
  EXPECT_NEAR(Offset(), 400, 1);
  // The button that was pressed is back at its size.
  EXPECT_EQ(buttons[3]->transform().localScale(), glm::vec3(1));
  // What was under the finger has moved with the list: item 4 is now at the top of the view.
  EXPECT_NEAR(buttons[2]->object().GetComponent<RectTransform>()->screenRect().position.y, 0, 1);
}

TEST_F(ScrollFixture, AButtonThatIgnoresTheThresholdKeepsItsPressOnASmallDrag) {
  scroll->inertia = false;
  // The list follows the finger, so the finger is still over buttons[0] when it lifts. The click
  // is therefore lost to the 40-pixel drag itself and not to leaving the button.
  fixture.Drag({300, 150}, {300, 110}, 4);
  EXPECT_EQ(fixture.clicks, 0);
  EXPECT_NEAR(Offset(), 40, 1);

  // Back to the top, so that the second drag starts from the same place and differs in the
  // button's flag alone.
  scroll->SetNormalizedPosition(1);
  fixture.Step();
  buttons[0]->ignoreDragThreshold = true;
  fixture.Drag({300, 150}, {300, 110}, 4);
  EXPECT_EQ(fixture.clicks, 1);
  EXPECT_NEAR(Offset(), 0, 1e-3);
}

TEST_F(ScrollFixture, LetGoTheListGlidesOnSlowsAndStopsAtTheEnd) {
  fixture.Drag({300, 700}, {300, 500}, 4);
  float released = Offset();
  // A positive velocity carries the list towards its end, the same direction in which the offset
  // grows.
  EXPECT_GT(scroll->velocity(), 0);
  fixture.Step(10);
  EXPECT_GT(Offset(), released);
  fixture.Step(600);
  EXPECT_EQ(scroll->velocity(), 0);
  EXPECT_LE(Offset(), scroll->range());

  scroll->SetNormalizedPosition(1);
  fixture.Step();
  // Fast enough to cross the whole range within the five steps. Reaching the end must both clamp
  // the position and clear the velocity.
  scroll->SetVelocity(100000);
  fixture.Step(5);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 0);
  EXPECT_EQ(scroll->velocity(), 0);
}

TEST(ScrollViewTest, APositionSetBeforeTheFirstLayoutIsKept) {
  support::UiFixture fixture;
  RectTransform& view = fixture.Element("view", {0, 0}, {600, 800});
  auto& scroll = view.object().AddComponent<ScrollView>();
  RectTransform& list = fixture.Element("list", {0, 0}, {600, 3000}, {}, &view.object());
  scroll.content = &list;
  // Set before any step has measured the view or the list, so the position has to survive the
  // first layout and only then turn into pixels.
  scroll.SetNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(scroll.normalizedPosition(), 0.25f);
  fixture.Step();
  EXPECT_NEAR(scroll.normalizedPosition(), 0.25f, 1e-5);
  // The range is 3000 - 800 = 2200 and a position of 0.25 leaves 0.75 of it scrolled away, so the
  // list's top sits 1650 pixels above the view's.
  EXPECT_NEAR(list.screenRect().position.y, -0.75f * 2200, 1e-2);
}

TEST(SliderTest, TheValueStaysInRangeAndOnlyRealChangesAreNotified) {
  support::UiFixture fixture;
  Slider& slider = fixture.AddSlider("volume", {0, 0}, {1000, 50}, {40, 100});
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float value) { heard.push_back(value); });
  slider.SetRange(0, 10);
  slider.SetValue(15);
  slider.SetValue(10);
  slider.SetMaxValue(4);
  slider.SetMinValue(-5);
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  slider.SetValueWithoutNotify(2);
  // 15 is clamped to 10, and setting 10 again is silent. The new maximum pulls the value down to
  // 4, which still fits once the minimum is -5, so the last -5 is where the NaN lands. The final 2
  // is set without a notification.
  EXPECT_EQ(heard, (std::vector<float>{10, 4, -5}));
  EXPECT_FLOAT_EQ(slider.value(), 2);

  // The fill shows the share; pressing along the track sets the value.
  fixture.Step();
  auto* fill = slider.fillRect.Get();
  // A value of 2 between -5 and 4 lies 7 ninths of the way along the 1000-pixel track.
  EXPECT_NEAR(fill->screenRect().size.x, 1000 * 7.0f / 9.0f, 0.1f);
  // The track starts at x = 40, so pressing at 140 is a tenth of the way along, which gives -4.1.
  // The drag then runs far past the track's end at 1040 and must stop at the maximum.
  fixture.Drag({140, 125}, {2000, 125}, 3);
  EXPECT_FLOAT_EQ(slider.value(), 4);
  EXPECT_NEAR(heard[3], -5 + 0.1f * 9, 1e-4);
  EXPECT_FLOAT_EQ(heard.back(), 4);
  EXPECT_EQ(fixture.clicks, 0);
}

TEST(ToggleTest, ATapFlipsItAndShowsTheCheckmark) {
  support::UiFixture fixture;
  RectTransform& box = fixture.Element("box", {0, 0}, {100, 100});
  box.object().AddComponent<ImageView>();
  RectTransform& mark = fixture.Element("mark", {0, 0}, {50, 50}, {}, &box.object());
  auto& toggle = box.object().AddComponent<Toggle>();
  toggle.checkmark = &mark.object();
  // Starts from off, so the first tap has to turn the toggle on and activate the mark.
  toggle.SetIsOnWithoutNotify(false);
  std::vector<bool> heard;
  toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  fixture.Tap({50, 50});
  EXPECT_TRUE(toggle.isOn);
  EXPECT_TRUE(mark.object().activeSelf());
  toggle.interactable = false;
  fixture.Tap({50, 50});
  toggle.SetIsOn(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(mark.object().activeSelf());
}

}  // namespace
}  // namespace engine
