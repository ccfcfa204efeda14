#include "platform/sdl/TtfFonts.h"

#include <gtest/gtest.h>

#include "engine/render/TextRun.h"
#include "platform/headless/HeadlessRenderer.h"

namespace platform {
namespace {

TEST(TtfFonts, OutlinedGlyphsWrapThePlainOneExactly) {
  std::string error;
  const std::unique_ptr<TtfFonts> fonts = TtfFonts::Open(error);
  ASSERT_TRUE(fonts) << error;
  const std::optional<GlyphBitmap> plain = fonts->Render(U'8', 80, 0);
  const std::optional<GlyphBitmap> outlined = fonts->Render(U'8', 80, 6);
  ASSERT_TRUE(plain && outlined);
  EXPECT_FALSE(plain->coloured);
  // The outline adds its width on every side, so drawn at its offset it centres on the plain glyph.
  EXPECT_EQ(outlined->image.width, plain->image.width + 12);
  EXPECT_EQ(outlined->image.height, plain->image.height + 12);
  EXPECT_EQ(outlined->offset, plain->offset - glm::vec2(6.0f));
  EXPECT_LT(plain->offset.y, -40.0f);  // the picture starts well above the baseline
  EXPECT_NEAR(fonts->Advance(U'8', 80.0f), static_cast<float>(plain->image.width), 4.0f);
}

TEST(TtfFonts, IconsComeInColourAtTheSizeAsked) {
  std::string error;
  const std::unique_ptr<TtfFonts> fonts = TtfFonts::Open(error);
  ASSERT_TRUE(fonts) << error;
  const std::optional<GlyphBitmap> icon = fonts->Render(0x1F4B5, 40, 0);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->coloured);
  EXPECT_NEAR(icon->image.height, 47, 3);  // the 109-pixel bitmap face, scaled down
  EXPECT_NEAR(fonts->Advance(0x1F4B5, 40.0f), static_cast<float>(icon->image.width), 2.0f);
  EXPECT_FALSE(fonts->Render(0x1F4B5, 40, 3)) << "icons have no outline";
}

TEST(HeadlessRenderer, MeasuresWithTheRealFont) {
  HeadlessRenderer renderer({108, 192});
  const engine::TextRun narrow = engine::TextRun::Plain("iiii", 50.0f, glm::vec4(1.0f));
  const engine::TextRun wide = engine::TextRun::Plain("WWWW", 50.0f, glm::vec4(1.0f));
  // A fixed-advance stand-in would measure both the same.
  EXPECT_LT(renderer.TextMeasure().Measure(narrow).x * 2.0f, renderer.TextMeasure().Measure(wide).x);
}

}  // namespace
}  // namespace platform
