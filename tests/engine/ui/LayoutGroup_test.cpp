/*
 * Checks where layout groups place their children and how a fitter sizes the group around them.
 * The tests force a layout instead of running a frame, then compare screen rectangles with sums
 * worked out by hand. Changes to order, activity or text count from the next forced layout.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "support/ExpectLog.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

TEST(LayoutGroupTest, ChildrenFollowSiblingOrderAndInactiveOnesLeaveNoGap) {
  support::UiFixture fixture;
  RectTransform& list = fixture.Element("list", {0, 0}, {600, 1000}, {100, 100});
  auto& group = list.object().AddComponent<VerticalLayout>();
  group.spacing = 10;
  group.padding = {20, 30, 20, 0};
  group.childAlignment = ChildAlignment::UpperCentre;
  group.controlChildWidth = true;
  // The centre anchors and the width of 50 are there to be overruled: the group places children
  // from its own edges and controls their width.
  RectTransform& a = fixture.Element("a", {0.5f, 0.5f}, {50, 100}, {}, &list.object());
  RectTransform& hidden = fixture.Element("hidden", {0.5f, 0.5f}, {50, 500}, {}, &list.object());
  RectTransform& b = fixture.Element("b", {0.5f, 0.5f}, {50, 200}, {}, &list.object());
  hidden.object().SetActive(false);
  b.transform().SetSiblingIndex(0);
  fixture.ui.ForceLayout();
  // The list starts at (100, 100), and the left and top padding of 20 and 30 give (120, 130). The
  // width is 600 - 20 - 20 = 560. The next child starts at 130 + 200 + 10 = 340.
  EXPECT_EQ(b.screenRect().position, glm::vec2(120, 130));
  EXPECT_EQ(b.screenRect().size, glm::vec2(560, 200));
  EXPECT_EQ(a.screenRect().position, glm::vec2(120, 340));

  // A row centred in the middle keeps the children's own sizes.
  auto& rowGroup = fixture.Element("row", {0, 0}, {1000, 300}).object().AddComponent<HorizontalLayout>();
  rowGroup.spacing = 20;
  rowGroup.childAlignment = ChildAlignment::MiddleCentre;
  RectTransform& left = fixture.Element("left", {0, 0}, {100, 100}, {}, &rowGroup.object());
  RectTransform& right = fixture.Element("right", {0, 0}, {200, 50}, {}, &rowGroup.object());
  fixture.ui.ForceLayout();
  // The children and the gap take 100 + 20 + 200 = 320 of 1000, which leaves 340 on either side.
  // The second starts at 340 + 100 + 20 = 460. Each is centred by its own height, so the tops are
  // 100 and 125.
  EXPECT_EQ(left.screenRect().position, glm::vec2(340, 100));
  EXPECT_EQ(right.screenRect().position, glm::vec2(460, 125));
}

TEST(LayoutGroupTest, AFitterGrowsTheContentToItsChildrenAndLabels) {
  support::UiFixture fixture;
  RectTransform& list = fixture.Element("list", {0, 0}, {400, 10});
  auto& group = list.object().AddComponent<VerticalLayout>();
  group.padding = {0, 10, 0, 10};
  group.controlChildHeight = true;
  list.object().AddComponent<ContentSizeFitter>();
  // Has no height of its own, so whatever height it ends up with comes from its label.
  RectTransform& title = fixture.Element("title", {0, 0}, {400, 0}, {}, &list.object());
  auto& label = title.object().AddComponent<Label>();
  label.text = "Hello";
  label.fontSize = 40;
  fixture.Element("row", {0, 0}, {400, 120}, {}, &list.object());
  fixture.ui.ForceLayout();
  float textHeight = label.PreferredSize(fixture.ui.textMeasure(), 400).y;
  EXPECT_GT(textHeight, 0);
  EXPECT_FLOAT_EQ(title.screenRect().size.y, textHeight);
  EXPECT_FLOAT_EQ(list.screenRect().size.y, 10 + textHeight + 120 + 10);
  label.text = "Hello\nthere";
  fixture.ui.ForceLayout();
  // textHeight is still that of one line. The bound of one and a half lines proves growth without
  // relying on the exact line spacing.
  EXPECT_GT(list.screenRect().size.y, 10 + textHeight * 1.5f + 120 + 10);
}

}  // namespace
}  // namespace engine
