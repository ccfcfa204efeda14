/*
 * Checks when a marker appears for a target, where on the screen's edge it sits and which way it
 * points. The projection is replaced by one that returns its input, so targets are written
 * directly in window pixels.
 */
#include "engine/ui/OffScreenIndicator.h"

#include <gtest/gtest.h>

#include "support/ExpectLog.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

TEST(OffScreenIndicatorTest, AMarkerSitsOnTheEdgeTowardsAPlaceOutOfSight) {
  support::UiFixture fixture(glm::vec2(540, 960));
  auto& marker = fixture.Element("marker", {0, 0}, {90, 90}).object().AddComponent<OffScreenIndicator>();
  marker.margin = 100;
  // The world's x and y are window pixels, z is the depth in front of the camera.
  marker.SetProjection([](glm::vec3 world) { return world; });
  struct Case {
    glm::vec3 target;
    bool visible;
    glm::vec2 at;
    float angle;
  };
  // The window is half the design size, so window (270, 480) is the design centre (540, 960),
  // which is in sight and needs no marker. To the right the marker stops at 1080 - 100 = 980.
  // Angles are 0 to the right and 90 upwards. The last target projects below the centre but lies
  // behind the camera, so the marker goes to the top.
  const Case cases[] = {
      {{270, 480, 1}, false, {}, 0},
      {{2000, 480, 1}, true, {980, 960}, 0},
      {{270, -3000, 1}, true, {540, 100}, 90},
      {{270, 600, -1}, true, {540, 100}, 90},  // behind the camera: the other way
  };
  for (const Case& c : cases) {
    marker.SetTarget(c.target);
    fixture.Step();
    EXPECT_EQ(marker.visible(), c.visible) << c.target.y;
    if (!c.visible) continue;
    EXPECT_NEAR(marker.position().x, c.at.x, 0.01f) << c.target.y;
    EXPECT_NEAR(marker.position().y, c.at.y, 0.01f) << c.target.y;
    EXPECT_NEAR(marker.angleDegrees(), c.angle, 0.01f);
    UiRectangle rect = marker.object().GetComponent<RectTransform>()->screenRect();
    // The margin is measured to the marker's centre, although the element itself was created from
    // its top-left corner.
    EXPECT_NEAR(rect.centre().x, c.at.x, 0.01f);
    EXPECT_FALSE(fixture.ui.Layer().commands.empty());
  }
  marker.SetShown(false);
  fixture.Step();
  EXPECT_FALSE(marker.visible());
  EXPECT_TRUE(fixture.ui.Layer().commands.empty());
}

}  // namespace
}  // namespace engine
