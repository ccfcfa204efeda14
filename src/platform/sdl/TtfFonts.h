#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/FontMetrics.h"
#include "engine/render/Image.h"

namespace platform {

/// A glyph drawn into a picture: `offset` goes from the pen (left edge on the baseline) to the
/// picture's top-left corner. Letters are white with coverage in alpha, to be tinted; icons keep
/// their own colours.
struct GlyphBitmap {
  engine::Image image;
  glm::vec2 offset{0.0f};
  bool coloured = false;
};

/// The game's two fonts: the rounded text face, and the colour emoji face that icons in text
/// fall back to. The emoji face exists at one bitmap size, so its glyphs are drawn at that size and
/// scaled smoothly to the size asked for. Sizes are whole pixels; fonts are opened once per size.
class TtfFonts final : public engine::IFontMetrics {
 public:
  static constexpr const char* kTextFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
  static constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

  /// Nothing, with `error` set, when the text face cannot be opened; a missing emoji face only
  /// warns, and icons then draw as the text face's placeholder.
  static std::unique_ptr<TtfFonts> Open(std::string& error, const std::string& textFont = kTextFont,
                                        const std::string& emojiFont = kEmojiFont);
  ~TtfFonts() override;
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;

  float Advance(char32_t codepoint, float pixelSize) const override;
  float Ascent(float pixelSize) const override;
  float LineHeight(float pixelSize) const override;

  /// The glyph at `pixelSize` with an outline of `outline` pixels around it (0 for the plain
  /// glyph; icons have no outline and give nothing when one is asked for).
  std::optional<GlyphBitmap> Render(char32_t codepoint, int pixelSize, int outline) const;

 private:
  struct Impl;
  explicit TtfFonts(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
