/*
 * Measures and draws single glyphs with SDL_ttf, choosing for each code point between the text
 * face and the emoji face. Open starts the library and tests the text face; after that, Impl opens
 * the text face on demand at each pixel size and keeps it. Advance and Render make the same choice
 * of face and limit sizes to the same range, so measured and drawn text agree. The caches fill
 * from const methods without a lock, so calls must not overlap between threads.
 */
#include "platform/sdl/TtfFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/TextLayout.h"

namespace platform {

namespace {

// The one size the emoji face is opened at; its advances and pictures are scaled from here.
constexpr int kEmojiBitmapSize = 109;

// Rounds to whole pixels and keeps the result within 1 to 1000: 15.6 gives 16, and 0.2 gives 1
// rather than 0.
int PixelSize(float size) { return std::clamp(engine::SaturatingCast<int>(std::round(size)), 1, 1000); }

// Copies row by row because a surface's pitch may be wider than its pixels, while the image is
// tightly packed. If the conversion fails the result is a 0 by 0 image.
engine::Image ToImage(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  engine::Image image(rgba != nullptr ? rgba->w : 0, rgba != nullptr ? rgba->h : 0);
  if (rgba == nullptr) return image;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    const std::ptrdiff_t width = static_cast<std::ptrdiff_t>(rgba->w) * 4;
    std::copy(row, row + width, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

struct TtfFonts::Impl {
  std::string textPath;
  mutable std::map<int, TTF_Font*> textFonts;
  TTF_Font* emoji = nullptr;
  /// Advances already asked for, by pixel size and code point: labels measure the same text
  /// every frame, and asking the font library means loading the glyph each time.
  mutable std::unordered_map<uint64_t, float> advances;

  // Fonts must be closed before the library stops. Since this ends with TTF_Quit, an Impl may only
  // be made after TTF_Init succeeded.
  ~Impl() {
    for (auto& [size, font] : textFonts) TTF_CloseFont(font);
    if (emoji != nullptr) TTF_CloseFont(emoji);
    TTF_Quit();
  }

  TTF_Font* Text(int size) const {
    auto found = textFonts.find(size);
    if (found != textFonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(textPath.c_str(), size);
    if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so it is not tried again at that size, and callers must
    // check for null.
    textFonts[size] = font;
    return font;
  }

  // The text face wins when both have the glyph. When neither has it the answer is false, and the
  // text face draws its placeholder.
  bool UsesEmoji(char32_t cp, int size) const {
    if (emoji == nullptr) return false;
    TTF_Font* text = Text(size);
    if (text != nullptr && TTF_GlyphIsProvided32(text, cp) != 0) return false;
    return TTF_GlyphIsProvided32(emoji, cp) != 0;
  }
};

TtfFonts::TtfFonts(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TtfFonts::~TtfFonts() = default;

std::unique_ptr<TtfFonts> TtfFonts::Open(std::string& error, const std::string& textFont,
                                         const std::string& emojiFont) {
  if (TTF_Init() != 0) {
    error = fmt::format("Could not start the font library: {}", TTF_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->textPath = textFont;
  // Opening one size proves the file is usable, and that font stays cached. On failure, destroying
  // impl shuts the library down again.
  if (impl->Text(48) == nullptr) {
    error = fmt::format("Could not open the font {}: {}", textFont, TTF_GetError());
    return nullptr;
  }
  impl->emoji = TTF_OpenFont(emojiFont.c_str(), kEmojiBitmapSize);
  if (impl->emoji == nullptr) {
    engine::Log::Warning("[TtfFonts] No icons: could not open {}: {}", emojiFont, TTF_GetError());
  }
  return std::unique_ptr<TtfFonts>(new TtfFonts(std::move(impl)));
}

float TtfFonts::Advance(char32_t codepoint, float pixelSize) const {
  if (engine::TextLayout::IsInvisible(codepoint)) return 0.0f;
  const int size = PixelSize(pixelSize);
  // The size fills the upper 32 bits and the code point the lower 32, so no two pairs share a key.
  const uint64_t key = (static_cast<uint64_t>(size) << 32) | static_cast<uint64_t>(codepoint);
  auto known = impl_->advances.find(key);
  if (known != impl_->advances.end()) return known->second;
  float found = 0.0f;
  int advance = 0;
  if (impl_->UsesEmoji(codepoint, size)) {
    TTF_GlyphMetrics32(impl_->emoji, codepoint, nullptr, nullptr, nullptr, nullptr, &advance);
    // Scales from the emoji face's own size: an advance of 109 becomes 32 at size 32.
    found = static_cast<float>(advance) * static_cast<float>(size) / static_cast<float>(kEmojiBitmapSize);
  } else if (TTF_Font* font = impl_->Text(size);
             font == nullptr ||
             TTF_GlyphMetrics32(font, codepoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
    // Without a usable font or metrics a glyph counts as 0.55 of the size, so 11 at size 20, and
    // layout can go on.
    found = static_cast<float>(size) * 0.55f;
  } else {
    found = static_cast<float>(advance);
  }
  impl_->advances.emplace(key, found);
  return found;
}

float TtfFonts::Ascent(float pixelSize) const {
  TTF_Font* font = impl_->Text(PixelSize(pixelSize));
  return font != nullptr ? static_cast<float>(TTF_FontAscent(font)) : pixelSize;
}

float TtfFonts::LineHeight(float pixelSize) const {
  TTF_Font* font = impl_->Text(PixelSize(pixelSize));
  // Without a font the line is a quarter taller than the size: 25 at size 20.
  return font != nullptr ? static_cast<float>(TTF_FontHeight(font)) : pixelSize * 1.25f;
}

std::optional<GlyphBitmap> TtfFonts::Render(char32_t codepoint, int pixelSize, int outline) const {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  outline = std::max(outline, 0);
  const SDL_Color white{255, 255, 255, 255};
  GlyphBitmap glyph;
  if (impl_->UsesEmoji(codepoint, pixelSize)) {
    if (outline > 0) return std::nullopt;
    SDL_Surface* big = TTF_RenderGlyph32_Blended(impl_->emoji, codepoint, white);
    if (big == nullptr) return std::nullopt;
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(kEmojiBitmapSize);
    // A narrow icon at a tiny size could round to 0, so each side keeps at least one pixel.
    const int w = std::max(1, engine::SaturatingCast<int>(std::round(static_cast<float>(big->w) * scale)));
    const int h = std::max(1, engine::SaturatingCast<int>(std::round(static_cast<float>(big->h) * scale)));
    // SDL's linear stretch works on 32-bit surfaces of the same format, so both are made ARGB8888
    // first.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(big, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (source != nullptr && small != nullptr) SDL_SoftStretchLinear(source, nullptr, small, nullptr);
    glyph.image = small != nullptr ? ToImage(small) : engine::Image();
    // SDL ignores null here, so a failed step above needs no branch of its own.
    SDL_FreeSurface(small);
    SDL_FreeSurface(source);
    SDL_FreeSurface(big);
    glyph.coloured = true;
    // The emoji face's ascent sits a little high beside letters; centre the icon on the text's
    // x-height instead.
    TTF_Font* text = impl_->Text(pixelSize);
    const float textAscent =
        text != nullptr ? static_cast<float>(TTF_FontAscent(text)) : static_cast<float>(pixelSize);
    // Negative y goes up from the baseline. With size, ascent and height all 100 the top is at -50
    // - 50 + 12 = -88, which puts the icon's centre 38 pixels above the baseline.
    glyph.offset = {
        0.0f, -textAscent * 0.5f - static_cast<float>(h) * 0.5f + static_cast<float>(pixelSize) * 0.12f};
    return glyph.image.Empty() ? std::nullopt : std::optional<GlyphBitmap>(std::move(glyph));
  }
  TTF_Font* font = impl_->Text(pixelSize);
  if (font == nullptr) return std::nullopt;
  // Read before the outline is set, which grows the reported ascent by the outline width.
  const int ascent = TTF_FontAscent(font);
  TTF_SetFontOutline(font, outline);
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, white);
  // The font is shared through the cache, so an outline left on would distort later metrics and
  // plain glyphs.
  TTF_SetFontOutline(font, 0);
  if (surface == nullptr) return std::nullopt;
  glyph.image = ToImage(surface);
  SDL_FreeSurface(surface);
  // The outline widens the picture on each side, so its corner moves out by as much: ascent 40
  // with outline 2 gives (-2, -42).
  glyph.offset = {static_cast<float>(-outline), static_cast<float>(-ascent - outline)};
  return glyph;
}

}  // namespace platform
