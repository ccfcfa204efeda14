/*
 * Renders small frames with the GLES renderer in a hidden window, then checks the pixels read back
 * and the renderer's counters. One window and one renderer serve the whole suite, so what a test
 * leaves in them, such as meshes or letters in the text atlas, is still there for the next. A
 * typical test creates its meshes, starts from TopDownFrame, draws, and compares ReadPixels at a
 * spot found by PixelOf with a colour worked out by Encoded. Stats is read after the Draw it
 * should describe.
 */
#include "platform/gles/GlesRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <glm/ext/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/render/Colour.h"
#include "engine/render/MeshBuilder.h"
#include "platform/sdl/SdlWindow.h"
#include "support/ExpectLog.h"

namespace platform {
namespace {

using engine::Colour;
using engine::MeshBuilder;

// A quarter of the 1080 by 1920 units that interface coordinates use, so four units make one
// pixel. A panel 300 units high covers pixel rows 0 to 74; the fixed pixel positions in the tests
// come from this.
constexpr glm::ivec2 kOutput{270, 480};

glm::mat4 At(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }

// Turns a linear colour into the bytes expected on screen with a 2.2 gamma: 0.5 becomes 0.73, then
// 186. Clamping comes first, since pow has no defined result for a negative base.
glm::ivec3 Encoded(glm::vec3 linear) {
  const glm::vec3 e = glm::pow(glm::clamp(linear, 0.0f, 1.0f), glm::vec3(1.0f / 2.2f)) * 255.0f;
  return glm::ivec3(glm::round(e));
}

glm::ivec3 Rgb(glm::u8vec4 pixel) { return {pixel.r, pixel.g, pixel.b}; }

// Sum of the three channels, from 0 for black to 765 for white; alpha is ignored.
int Brightness(glm::u8vec4 p) { return p.r + p.g + p.b; }

/// Black words centred in a band across the top of the screen.
engine::UiText Headline(const std::string& words, float size) {
  // The band is 400 units high, which is the top 100 pixel rows that the text tests scan.
  engine::UiText text;
  text.position = {0.0f, 0.0f};
  text.size = {1080.0f, 400.0f};
  text.run = engine::TextRun::Plain(words, size, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  text.run.horizontal = engine::TextAlign::Centre;
  text.run.vertical = engine::TextAlign::Centre;
  return text;
}

// Compares channel by channel, so one wrong channel fails even when the overall brightness
// matches. The message prints both full colours.
void ExpectNear(glm::ivec3 actual, glm::ivec3 expected, int tolerance, const char* what) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance)
        << what << ": got " << actual.r << "," << actual.g << "," << actual.b << " wanted " << expected.r
        << "," << expected.g << "," << expected.b;
  }
}

// Draws into an offscreen window: the same GLES path as on screen, without needing a display.
class GlesRendererTest : public testing::Test {
 protected:
  // Runs once before the first test. A window that can't open is remembered as a reason to skip,
  // because the machine may have no GL; a renderer that fails on an open window is remembered as
  // an error and fails the tests.
  static void SetUpTestSuite() {
    WindowOptions options;
    options.size = kOutput;
    options.hidden = true;
    options.vsync = false;
    options.videoDriver = "offscreen";
    WindowOpenResult opened = SdlWindow::Open(options);
    if (!opened.window) {
      skipReason_ = new std::string(opened.error);
      return;
    }
    // Ownership passes to the static raw pointers here and ends in TearDownTestSuite.
    window_ = opened.window.release();
    std::string error;
    renderer_ = GlesRenderer::Create(*window_, error).release();
    if (renderer_ == nullptr) createError_ = new std::string(error);
  }

  static void TearDownTestSuite() {
    // The renderer goes first because it was created on the window. Deleting is fine after a
    // failed setup too, as the pointers are then null.
    delete renderer_;
    delete window_;
    delete skipReason_;
    delete createError_;
    renderer_ = nullptr;
    window_ = nullptr;
    skipReason_ = createError_ = nullptr;
  }

  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so Renderer() is not reached with a
    // null pointer.
    if (skipReason_ != nullptr) GTEST_SKIP() << "No GL context: " << *skipReason_;
    // The message dereferences createError_, but gtest evaluates it only when the assertion fails,
    // and then the pointer is not null.
    ASSERT_EQ(createError_, nullptr) << *createError_;
  }

  GlesRenderer& Renderer() { return *renderer_; }

  // Looking straight down on the origin; +X right and -Z up the screen.
  static engine::RenderFrame TopDownFrame() {
    // From 10 units up with a 40-degree vertical field, the view reaches 10 * tan(20°), about 3.6
    // units, up and down from the origin and about 2 units to each side. Objects have to lie
    // inside that to be seen.
    engine::RenderFrame frame;
    frame.camera.position = {0.0f, 10.0f, 0.0f};
    frame.camera.target = {0.0f, 0.0f, 0.0f};
    // The camera looks along -Y, so up can't be the usual +Y: it would be parallel to the view and
    // leave the rotation undefined.
    frame.camera.up = {0.0f, 0.0f, -1.0f};
    frame.camera.fovYDegrees = 40.0f;
    frame.clearColour = {0.0f, 0.0f, 0.0f, 1.0f};
    frame.sun.direction = {1.0f, -1.0f, 0.0f};
    frame.sun.colour = glm::vec3(1.0f);
    frame.sun.intensity = 1.0f;
    frame.sun.shadowStrength = 1.0f;
    frame.sun.shadowExtent = 16.0f;
    // Without ambient light a full-strength shadow should be close to black, and lit colours
    // depend on the sun alone.
    frame.ambient.intensity = 0.0f;
    return frame;
  }

  glm::ivec2 PixelOf(const engine::RenderFrame& frame, glm::vec3 world) {
    // The result is dereferenced unchecked, so the point must be one the camera can project. The
    // casts drop the fraction, giving the pixel that contains the point.
    const glm::vec3 p = *frame.camera.WorldToPixel(world, glm::vec2(kOutput));
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }

  // Static because gtest builds a new fixture object for each test while the window and renderer
  // have to outlive them all.
  static inline SdlWindow* window_ = nullptr;
  static inline GlesRenderer* renderer_ = nullptr;
  static inline std::string* skipReason_ = nullptr;
  static inline std::string* createError_ = nullptr;
};

TEST_F(GlesRendererTest, LitFloorShadowAndInterfacePanelLandWhereExpected) {
  GlesRenderer& renderer = Renderer();
  const glm::vec3 floorColour{0.8f, 0.5f, 0.3f};
  const engine::MeshHandle floor =
      renderer.CreateMesh(MeshBuilder::Plane({20.0f, 20.0f}, glm::vec4(floorColour, 1.0f)));
  const engine::MeshHandle box = renderer.CreateMesh(MeshBuilder::Box({0.8f, 0.8f, 0.8f}, glm::vec4(1.0f)));
  engine::RenderFrame frame = TopDownFrame();
  frame.meshes.push_back({floor, {}, glm::mat4(1.0f)});
  // Floating 1.5 up with the sun at 45 degrees, its shadow falls 1.5 to its right on open floor.
  frame.meshes.push_back({box, {}, At({-1.5f, 1.5f, -1.0f})});
  const glm::vec4 panelColour = Colour::Hex(0x3366CC);
  frame.ui.Rect({{0.0f, 0.0f}, {1080.0f, 300.0f}, panelColour});
  // A corner radius of half the side makes this a circle. In pixels it spans columns 0 to 99 and
  // rows 375 to 474, with its centre near (50, 425).
  frame.ui.Rect({{0.0f, 1500.0f}, {400.0f, 400.0f}, panelColour, 200.0f});
  renderer.Draw(frame);
  const engine::Image image = renderer.ReadPixels();
  ASSERT_EQ(image.width, kOutput.x);
  ASSERT_EQ(image.height, kOutput.y);

  // Half-Lambert squared of a 45-degree sun on a flat floor, with no ambient light.
  const float facing = std::sqrt(0.5f);
  // facing is 0.707, so direct is 0.854 squared, or 0.729. The floor's red of 0.8 then becomes
  // 0.583 linear, about 200 as a byte.
  const float direct = (facing * 0.5f + 0.5f) * (facing * 0.5f + 0.5f);
  // The middle of the image looks at the origin, which is open floor: the shadow lies around z =
  // -1 and ends near z = -0.6.
  const glm::u8vec4 lit = image.At(kOutput.x / 2, kOutput.y / 2);
  ExpectNear(Rgb(lit), Encoded(floorColour * direct), 4, "floor under the camera");

  const glm::ivec2 shadowAt = PixelOf(frame, {0.0f, 0.0f, -1.0f});
  const glm::u8vec4 shadow = image.At(shadowAt.x, shadowAt.y);
  EXPECT_LT(Brightness(shadow) * 4, Brightness(lit)) << "shadow should be much darker than lit floor";
  // At z = 0.2 this is 0.8 units clear of the shadow's edge, so a darker pixel here would mean the
  // shadow is too large or shifted.
  const glm::ivec2 besideShadow = PixelOf(frame, {0.0f, 0.0f, 0.2f});
  EXPECT_GT(Brightness(image.At(besideShadow.x, besideShadow.y)), Brightness(lit) - 6)
      << "shadow spills too far";

  ExpectNear(Rgb(image.At(kOutput.x / 2, 30)), Encoded(glm::vec3(panelColour)), 2, "panel");
  // The round panel's corner is cut away; its middle is filled.
  EXPECT_NE(Rgb(image.At(1, kOutput.y - 95)), Encoded(glm::vec3(panelColour)));
  ExpectNear(Rgb(image.At(50, kOutput.y - 55)), Encoded(glm::vec3(panelColour)), 2, "round panel");

  const engine::RenderStats stats = renderer.Stats();
  EXPECT_EQ(stats.meshDraws, 2u);
  EXPECT_EQ(stats.shadowDrawCalls, 1u);  // two meshes drawn once each: one pooled call
  EXPECT_EQ(stats.uiDrawCalls, 1u);
  // The renderer is shared, so meshes are handed back and don't pile up over the suite.
  renderer.ReleaseMesh(floor);
  renderer.ReleaseMesh(box);
}

TEST_F(GlesRendererTest, MeshesDrawnOnceEachShareOneCallAndKeepTheirOwnPlaceAndColour) {
  GlesRenderer& renderer = Renderer();
  engine::RenderFrame frame = TopDownFrame();
  // Without a shadow pass, drawCalls counts the colour calls alone.
  frame.sun.castsShadows = false;
  engine::Material flat;
  // Unlit, so a pixel should equal the encoded tint with no lighting sum in between.
  flat.lit = false;
  // A grid of boxes, each its own mesh (as every person's body parts are), in four tints.
  std::vector<engine::MeshHandle> boxes;
  const glm::vec3 tints[4] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
  // Eight columns and five rows, 0.5 apart. Box 13 is in column 5, row 1, at x = 0.75 and z =
  // -0.5. The boxes are 0.3 wide, so black gaps remain between them and a misplaced one would
  // show.
  for (int i = 0; i < 40; ++i) {
    boxes.push_back(renderer.CreateMesh(MeshBuilder::Box({0.3f, 0.3f, 0.3f}, glm::vec4(1.0f))));
    engine::Material tinted = flat;
    tinted.baseColour = glm::vec4(tints[i % 4], 1.0f);
    frame.meshes.push_back(
        {boxes.back(), tinted,
         At({static_cast<float>(i % 8) * 0.5f - 1.75f, 0.0f, static_cast<float>(i / 8) * 0.5f - 1.0f})});
  }
  // One mesh drawn twice, alike, goes the instanced way beside the batch.
  frame.meshes.push_back({boxes[0], frame.meshes[0].material, At({-1.75f, 0.0f, 2.0f})});
  renderer.Draw(frame);
  engine::RenderStats stats = renderer.Stats();
  EXPECT_EQ(stats.drawCalls, 2u) << "one call for the 39 drawn once, one for the mesh drawn twice";
  engine::Image image = renderer.ReadPixels();
  // These samples cover tints 1, 2 and 3; tint 0 is checked on the box drawn twice. Column 3 of a
  // model matrix is its translation, here the box's centre.
  for (int i : {1, 2, 3, 6, 13, 39}) {
    const glm::ivec2 at = PixelOf(frame, glm::vec3(frame.meshes[static_cast<std::size_t>(i)].model[3]));
    ExpectNear(Rgb(image.At(at.x, at.y)), Encoded(tints[i % 4]), 2, "a pooled box");
  }
  const glm::ivec2 twice = PixelOf(frame, {-1.75f, 0.0f, 2.0f});
  ExpectNear(Rgb(image.At(twice.x, twice.y)), Encoded(tints[0]), 2, "the box drawn twice");

  // Leaving boxes out of the next frame leaves no trace of them; a released one is gone.
  const glm::ivec2 left = PixelOf(frame, glm::vec3(frame.meshes[5].model[3]));
  // Both positions are taken before anything is erased, since erasing shifts the later entries.
  const glm::ivec2 released = PixelOf(frame, glm::vec3(frame.meshes[7].model[3]));
  frame.meshes.erase(frame.meshes.begin() + 5);
  renderer.ReleaseMesh(boxes[7]);
  // The first erase moved box 7 down to index 6. It must leave the list because its mesh has just
  // been released.
  frame.meshes.erase(frame.meshes.begin() + 6);
  renderer.Draw(frame);
  image = renderer.ReadPixels();
  ExpectNear(Rgb(image.At(left.x, left.y)), glm::ivec3(0), 2, "a box left out");
  ExpectNear(Rgb(image.At(released.x, released.y)), glm::ivec3(0), 2, "a released box");
  // With boxes 5 and 7 gone, index 5 holds the former box 6, hence its tint of 6 % 4 = 2. A batch
  // that kept stale data for the removed boxes would show the wrong colour or place here.
  const glm::ivec2 kept = PixelOf(frame, glm::vec3(frame.meshes[5].model[3]));
  ExpectNear(Rgb(image.At(kept.x, kept.y)), Encoded(tints[6 % 4]), 2, "the box after them");
  // Box 7 was released above, and releasing it again would be misuse of its handle.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i != 7) renderer.ReleaseMesh(boxes[i]);
  }
}

TEST_F(GlesRendererTest, LikeDrawsShareOneCallAndOffscreenOnesAreCulled) {
  GlesRenderer& renderer = Renderer();
  const engine::MeshHandle box =
      renderer.CreateMesh(MeshBuilder::RoundedBox({0.3f, 0.3f, 0.3f}, 0.05f, glm::vec4(1.0f)));
  engine::RenderFrame frame = TopDownFrame();
  // Ten columns by twenty rows, with x from -1.6 to 1.55 and z from -3.3 to 3.35, which just fits
  // the view, so that none of these is culled.
  for (int i = 0; i < 200; ++i) {
    frame.meshes.push_back(
        {box,
         {},
         At({static_cast<float>(i % 10) * 0.35f - 1.6f, 0.2f, static_cast<float>(i / 10) * 0.35f - 3.3f})});
  }
  for (int i = 0; i < 50; ++i)
    frame.meshes.push_back({box, {}, At({100.0f + static_cast<float>(i), 0.0f, 0.0f})});
  renderer.Draw(frame);
  engine::RenderStats stats = renderer.Stats();
  // The boxes starting at x = 100 are far outside the view, and each counts once although there
  // are two passes.
  EXPECT_EQ(stats.culled, 50u);
  EXPECT_EQ(stats.drawCalls, 2u);  // one instanced call for the shadow, one for the colour
  EXPECT_EQ(stats.shadowDrawCalls, 1u);

  // Different materials split the colour pass but not the shadow pass.
  for (std::size_t i = 0; i < 200; ++i)
    frame.meshes[i].material.baseColour.r = static_cast<float>(i % 4) / 4.0f;
  renderer.Draw(frame);
  stats = renderer.Stats();
  EXPECT_EQ(stats.shadowDrawCalls, 1u);
  // Red takes the values 0, 0.25, 0.5 and 0.75, so the colour pass needs four calls; the shadow
  // call makes five. The 50 distant boxes keep the default material but are culled and add none.
  EXPECT_EQ(stats.drawCalls, 5u);
  renderer.ReleaseMesh(box);
}

TEST_F(GlesRendererTest, TransparentDrawsBlendFarthestFirstWhateverTheirOrder) {
  GlesRenderer& renderer = Renderer();
  const engine::MeshHandle quad = renderer.CreateMesh(MeshBuilder::Plane({20.0f, 20.0f}, glm::vec4(1.0f)));
  engine::RenderFrame frame = TopDownFrame();
  frame.sun.castsShadows = false;
  engine::Material nearBlue;
  nearBlue.lit = false;
  nearBlue.transparent = true;
  nearBlue.baseColour = {0.0f, 0.0f, 1.0f, 0.7f};
  // Copied so that both layers share the unlit and transparent settings and differ in colour
  // alone.
  engine::Material farRed = nearBlue;
  farRed.baseColour = {1.0f, 0.0f, 0.0f, 0.7f};
  // The nearer layer is listed first on purpose: drawn in list order, red would end up on top.
  frame.meshes.push_back({quad, nearBlue, At({0.0f, 1.0f, 0.0f})});
  frame.meshes.push_back({quad, farRed, At({0.0f, 0.0f, 0.0f})});
  renderer.Draw(frame);
  const glm::u8vec4 pixel = renderer.ReadPixels().At(kOutput.x / 2, kOutput.y / 2);
  // With ordinary alpha blending, red at 0.7 is covered by blue at 0.7, leaving 0.3 * 0.7 = 0.21
  // red under 0.7 blue. The wrong order would swap the two figures.
  EXPECT_GT(pixel.b, pixel.r + 40) << "the nearer, blue layer should be on top";
  EXPECT_GT(pixel.r, 30) << "the red layer should show through";
  renderer.ReleaseMesh(quad);
}

TEST_F(GlesRendererTest, TextAndIconsDrawInsideTheirClip) {
  GlesRenderer& renderer = Renderer();
  engine::RenderFrame frame = TopDownFrame();
  frame.clearColour = glm::vec4(1.0f);
  frame.ui.Text(Headline("HELLO 💵", 160.0f));
  // A clipped full-screen panel may only colour its clip rectangle.
  frame.ui.PushClip({0.0f, 1000.0f}, {540.0f, 200.0f});
  frame.ui.Rect({{0.0f, 0.0f}, {1080.0f, 1920.0f}, {1.0f, 0.0f, 0.0f, 1.0f}});
  frame.ui.PopClip();
  renderer.Draw(frame);
  const engine::Image image = renderer.ReadPixels();

  int dark = 0;
  int green = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < kOutput.x; ++x) {
      const glm::u8vec4 p = image.At(x, y);
      dark += Brightness(p) < 150 ? 1 : 0;
      // Black letters on white blend to greys, whose channels are equal, so their soft edges can't
      // pass as green.
      green += p.g > p.r + 40 && p.g > p.b ? 1 : 0;
    }
  }
  EXPECT_GT(dark, 300) << "the letters should be drawn";
  EXPECT_GT(green, 50) << "the banknote icon should keep its colours";
  // The background is white and has full red as well, so green must also be low for a pixel to
  // count as red.
  const auto red = [&](int x, int y) { return image.At(x, y).r > 200 && image.At(x, y).g < 50; };
  EXPECT_TRUE(red(60, 275));
  EXPECT_FALSE(red(200, 275));
  EXPECT_FALSE(red(60, 240));
  EXPECT_FALSE(red(60, 310));
}

TEST_F(GlesRendererTest, TheFrameThatFillsTheTextAtlasStillDrawsEveryLetter) {
  GlesRenderer& renderer = Renderer();
  // Digits at huge sizes, below the screen: each frame's set fits in the atlas, both do not.
  const auto hugeDigits = [](engine::RenderFrame& frame, float firstSize) {
    for (int i = 0; i < 2; ++i) {
      engine::UiText big;
      big.position = {0.0f, 4000.0f};
      big.size = {20000.0f, 3000.0f};
      big.run = engine::TextRun::Plain("0123456789", firstSize + 40.0f * static_cast<float>(i),
                                       glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
      frame.ui.Text(big);
    }
  };
  engine::RenderFrame before = TopDownFrame();
  hugeDigits(before, 1600.0f);
  // Drawn for its effect on the atlas alone; its picture is not read.
  renderer.Draw(before);

  // The next frame fills the atlas with its own digits; its words come after them.
  engine::RenderFrame frame = TopDownFrame();
  frame.clearColour = glm::vec4(1.0f);
  // Sizes 1620 and 1660 differ from the earlier 1600 and 1640, so these digits can't reuse what is
  // in the atlas. They are queued before the words, so room runs out before or as the words need
  // it.
  hugeDigits(frame, 1620.0f);
  // A size no other frame uses, so that none of its letters is in the atlas yet.
  frame.ui.Text(Headline("HELLO", 164.0f));
  renderer.Draw(frame);
  const engine::Image image = renderer.ReadPixels();
  int dark = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < kOutput.x; ++x) dark += Brightness(image.At(x, y)) < 150 ? 1 : 0;
  }
  EXPECT_GT(dark, 300) << "the words should be drawn in the frame that filled the atlas";
}

TEST_F(GlesRendererTest, TexturesShowOnSpritesAndNineSlicedImages) {
  GlesRenderer& renderer = Renderer();
  // A 16x16 picture: a four-texel green border around a magenta middle.
  engine::Image picture(16, 16, {0, 255, 0, 255});
  for (int y = 4; y < 12; ++y) {
    for (int x = 4; x < 12; ++x) picture.Set(x, y, {255, 0, 255, 255});
  }
  const engine::TextureHandle texture = renderer.CreateTexture(picture);
  ASSERT_TRUE(texture);
  engine::RenderFrame frame = TopDownFrame();
  // Lies flat on the ground at z = 1.5, in the lower half of the image and so clear of the panel
  // across the top.
  frame.sprites.push_back(
      {{0.0f, 0.0f, 1.5f}, {1.0f, 1.0f}, engine::WorldSprite::Facing::Ground, texture, glm::vec4(1.0f)});
  engine::UiImage panel;
  panel.position = {0.0f, 0.0f};
  panel.size = {1080.0f, 400.0f};
  panel.texture = texture;
  panel.nineSlice = glm::vec4(4.0f);
  frame.ui.Image(panel);
  renderer.Draw(frame);
  const engine::Image image = renderer.ReadPixels();
  const auto magenta = [](glm::u8vec4 p) { return p.r > 200 && p.g < 60 && p.b > 200; };
  const glm::ivec2 sprite = PixelOf(frame, {0.0f, 0.0f, 1.5f});
  EXPECT_TRUE(magenta(image.At(sprite.x, sprite.y)));
  // Nine-sliced, the border keeps its texel width at any size and the middle stretches.
  EXPECT_TRUE(magenta(image.At(kOutput.x / 2, 50)));
  // A 4-unit border is one pixel wide here: column 0 is green and column 2 already magenta. Plain
  // stretching would make the border 4/16 of 270, about 67 pixels, and column 2 would be green.
  EXPECT_TRUE(magenta(image.At(2, 50)));
  EXPECT_FALSE(magenta(image.At(0, 50)));
  renderer.ReleaseTexture(texture);
}

TEST_F(GlesRendererTest, HandleMisuseIsReportedAndCapturesSave) {
  GlesRenderer& renderer = Renderer();
  const engine::MeshHandle box = renderer.CreateMesh(MeshBuilder::Box({1.0f, 1.0f, 1.0f}, glm::vec4(1.0f)));
  // The handle is kept after its release so that the draw below refers to a mesh that is gone.
  renderer.ReleaseMesh(box);
  engine::RenderFrame frame = TopDownFrame();
  frame.meshes.push_back({box, {}, glm::mat4(1.0f)});
  // The expected error is registered before the call that logs it, here and for the texture.
  support::ExpectLog::Error("does not exist; draw skipped");
  renderer.Draw(frame);
  // The bad draw is dropped by itself and the frame still completes, so there is a picture to save
  // further down.
  EXPECT_EQ(renderer.Stats().drawCalls, 0u);
  support::ExpectLog::Error("ReleaseTexture: texture 77 does not exist");
  renderer.ReleaseTexture({77});

  const std::filesystem::path path = std::filesystem::temp_directory_path() / "gles_renderer_capture.png";
  // Clears any file left by an earlier run, so the size check can't pass on an old capture.
  std::filesystem::remove(path);
  ASSERT_TRUE(renderer.SavePng(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform
