/*
 * Checks how anchors, pivots, offsets and scale turn into rectangles in design pixels, and how the
 * design size follows the window's shape. Expected values are computed by hand from the authored
 * numbers, and a forced layout comes before rectangles are read.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/ExpectLog.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

// Compares with a small tolerance, since the rectangles come out of scaled float arithmetic.
void ExpectRect(const UiRectangle& rect, glm::vec2 position, glm::vec2 size) {
  EXPECT_NEAR(rect.position.x, position.x, 1e-3f);
  EXPECT_NEAR(rect.position.y, position.y, 1e-3f);
  EXPECT_NEAR(rect.size.x, size.x, 1e-3f);
  EXPECT_NEAR(rect.size.y, size.y, 1e-3f);
}

TEST(RectTransformTest, AnchorsPlaceAndStretchElementsOnTwoWindowShapes) {
  struct Case {
    glm::vec2 screen;
    CanvasMatch match;
    glm::vec2 design;
  };
  // A phone taller than the design, and a landscape desktop window.
  const std::vector<Case> shapes = {
      {{1080, 2400}, CanvasMatch::Expand, {1080, 2400}},
      {{540, 1200}, CanvasMatch::Width, {1080, 2400}},
      {{1920, 1080}, CanvasMatch::Expand, {1920.0f * 1920.0f / 1080.0f, 1920}},
      {{1920, 1080}, CanvasMatch::Width, {1080, 607.5f}},
  };
  // Expand uses the smaller of the two ratios to 1080 by 1920, so the design area never gets
  // smaller than that. For 1920 by 1080 it is 1080 / 1920 = 0.5625, which gives a width of about
  // 3413. Width uses the horizontal ratio alone, so the same window is 1080 wide and only 607.5
  // high.
  for (const Case& shape : shapes) {
    support::UiFixture fixture(shape.screen);
    fixture.canvas.match = shape.match;
    RectTransform& corner = fixture.Element("corner", {1, 1}, {200, 100}, {-20, -30});
    RectTransform& bar = fixture.Element("bar", {0, 0}, {0, 0});
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    bar.sizeDelta = {-40, 150};
    bar.anchoredPosition = {0, 10};
    RectTransform& inner = fixture.Element("inner", {0.5f, 0.5f}, {0, 0}, {}, &bar.object());
    inner.Stretch({10, 20}, {30, 40});
    fixture.ui.ForceLayout();

    glm::vec2 d = shape.design;
    EXPECT_NEAR(fixture.ui.designSize().x, d.x, 0.1f);
    EXPECT_NEAR(fixture.ui.designSize().y, d.y, 0.1f);
    EXPECT_EQ(fixture.ui.Layer().designSize, fixture.ui.designSize());
    // The far corner is 20 and 30 in from the screen's, and the size is taken off as well: 20 +
    // 200 and 30 + 100.
    ExpectRect(corner.screenRect(), d - glm::vec2(220, 130), {200, 100});
    // On a stretched axis sizeDelta is added to the span between the anchors, so -40 leaves 20
    // pixels on each side of the centred pivot.
    ExpectRect(bar.screenRect(), {20, 10}, {d.x - 40, 150});
    // The insets are left and top, then right and bottom. The width loses 10 + 30 from the bar's
    // d.x - 40, and the height is 150 - 20 - 40 = 90.
    ExpectRect(inner.screenRect(), {30, 30}, {d.x - 80, 90});
    // Design pixels map back onto the window's.
    glm::vec2 pixel = fixture.ui.DesignToScreen(d);
    EXPECT_NEAR(pixel.x, shape.screen.x, 0.5f);
    EXPECT_NEAR(pixel.y, shape.screen.y, 0.5f);
  }
}

TEST(RectTransformTest, ScaleShrinksAroundThePivotAndAFlatZScaleStillDraws) {
  support::UiFixture fixture;
  RectTransform& panel = fixture.Element("panel", {0, 0}, {400, 200}, {100, 100});
  panel.pivot = {0.5f, 0.5f};
  // With the pivot in the middle, this keeps the panel where it was, from (100, 100) to (500,
  // 300).
  panel.anchoredPosition = {300, 200};
  panel.object().AddComponent<ImageView>();
  RectTransform& child = fixture.Element("child", {0, 0}, {100, 50}, {}, &panel.object());
  child.object().AddComponent<ImageView>();
  // A z scale of 0 makes the 3D matrix impossible to invert, yet both images must still be drawn.
  panel.transform().SetLocalScale({0.5f, 0.5f, 0.0f});
  fixture.ui.ForceLayout();
  // Half of 400 by 200 around the fixed centre (300, 200) starts at (200, 150). The child shares
  // that corner and is halved with its parent.
  ExpectRect(panel.screenRect(), {200, 150}, {200, 100});
  ExpectRect(child.screenRect(), {200, 150}, {50, 25});
  size_t rects = 0;
  for (const UiCommand& command : fixture.ui.Layer().commands)
    rects += std::holds_alternative<UiRect>(command);
  EXPECT_EQ(rects, 2u);
}

TEST(RectTransformTest, ReparentingKeepsThePlaceOnTheScreen) {
  support::UiFixture fixture;
  RectTransform& holder = fixture.Element("holder", {1, 1}, {500, 500}, {-50, -50});
  holder.transform().SetLocalScale({2, 2, 1});
  RectTransform& coin = fixture.Element("coin", {0, 0}, {80, 60}, {300, 400});
  fixture.ui.ForceLayout();
  // Copied before the move. The new parent has another anchor corner and doubles its children, so
  // the coin's own numbers must change for this rectangle to stay the same.
  UiRectangle before = coin.screenRect();
  coin.SetParentKeepingPlace(&holder);
  fixture.ui.ForceLayout();
  EXPECT_EQ(coin.parentRect(), &holder);
  ExpectRect(coin.screenRect(), before.position, before.size);
}

}  // namespace
}  // namespace engine
