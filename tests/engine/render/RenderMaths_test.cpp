/*
 * Checks the arithmetic that places things on screen, with expected numbers that can be worked out
 * by hand. It covers fitting a fixed design into a window, projecting world points to pixels,
 * transforming bounding boxes, and converting colours between sRGB and linear.
 */
#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Colour.h"
#include "engine/render/UiTransform.h"

namespace engine {
namespace {

TEST(UiTransform, FitsTheDesignInAnyWindowCentred) {
  // The scale is the smaller of the two size ratios, and the space left over is split evenly. A
  // 1920 x 1080 window gives min(1.78, 0.5625), so the design is 607.5 wide and (1920 - 607.5) / 2
  // = 656.25 is left on each side. An empty window gets scale 1, since a scale of 0 could not be
  // undone by ToDesign.
  struct Case {
    glm::vec2 output;
    float scale;
    glm::vec2 offset;
  };
  const Case cases[] = {
      {{1080.0f, 1920.0f}, 1.0f, {0.0f, 0.0f}},
      {{540.0f, 960.0f}, 0.5f, {0.0f, 0.0f}},
      {{1920.0f, 1080.0f}, 0.5625f, {656.25f, 0.0f}},  // landscape: full height, centred
      {{1080.0f, 2400.0f}, 1.0f, {0.0f, 240.0f}},      // a tall phone
      {{0.0f, 0.0f}, 1.0f, {0.0f, 0.0f}},              // minimised
  };
  for (const Case& c : cases) {
    const UiTransform t = UiTransform::Fit({1080.0f, 1920.0f}, c.output);
    EXPECT_FLOAT_EQ(t.scale, c.scale) << c.output.x << "x" << c.output.y;
    EXPECT_EQ(t.offset, c.offset) << c.output.x << "x" << c.output.y;
    EXPECT_EQ(t.ToDesign(t.ToPixels({100.0f, 200.0f})), glm::vec2(100.0f, 200.0f));
  }
}

TEST(Camera, ProjectsTheTargetToTheViewportCentreAndRejectsPointsBehind) {
  Camera camera;
  camera.position = {0.0f, 10.0f, 10.0f};
  camera.target = {1.0f, 0.0f, 0.0f};
  const std::optional<glm::vec3> centre = camera.WorldToPixel(camera.target, {540.0f, 960.0f});
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 270.0f, 1e-3f);
  EXPECT_NEAR(centre->y, 480.0f, 1e-3f);
  EXPECT_GT(centre->z, 0.0f);
  EXPECT_LT(centre->z, 1.0f);
  // Up the screen is away from the camera on the ground.
  EXPECT_LT(camera.WorldToPixel({1.0f, 0.0f, -2.0f}, {540.0f, 960.0f})->y, 480.0f);
  // The view direction is (1, -10, -10) and this point lies at (0, 2, 4) from the camera; their
  // product is -60, so it is behind.
  EXPECT_FALSE(camera.WorldToPixel({0.0f, 12.0f, 14.0f}, {540.0f, 960.0f}));

  // The viewport is the right half of the output: it starts at 270 and is 270 wide, so its centre
  // is at 405.
  camera.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
  EXPECT_NEAR(camera.WorldToPixel(camera.target, {540.0f, 960.0f})->x, 405.0f, 1e-3f);
}

TEST(Bounds, TransformedBoxHoldsTheMovedCorners) {
  Bounds box;
  // A box that was never extended stays empty instead of turning into a box around meaningless
  // corners.
  EXPECT_TRUE(box.Transformed(glm::mat4(1.0f)).empty);
  box.Extend({-1.0f, 0.0f, -1.0f});
  box.Extend({1.0f, 2.0f, 1.0f});
  const Bounds turned = box.Transformed(glm::rotate(glm::translate(glm::mat4(1.0f), {10.0f, 0.0f, 0.0f}),
                                                    glm::radians(45.0f), glm::vec3(0, 1, 0)));
  // A quarter-circle's half turn puts a corner of the 2 x 2 base on the x axis, at a distance of
  // sqrt(2) from the centre.
  EXPECT_NEAR(turned.max.x, 10.0f + std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(turned.min.z, -std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(turned.max.y, 2.0f, 1e-5f);
}

TEST(Colour, HexCodesBecomeLinearAndBack) {
  EXPECT_EQ(Colour::Hex(0xFFFFFF), glm::vec4(1.0f));
  EXPECT_EQ(Colour::Hex(0x000000, 0.5f), glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
  const glm::vec4 mid = Colour::Hex(0x808080);
  // 0x80 is 128 / 255 = 0.502 in sRGB, which is about 0.216 in linear light.
  EXPECT_NEAR(mid.r, 0.2158f, 1e-3f);
  EXPECT_NEAR(Colour::ToSrgb(mid).g, 128.0f / 255.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
