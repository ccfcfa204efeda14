/*
 * Packs glyph pictures into one square RGBA texture, filling it in shelves from the top left. Get
 * answers from its cache, or has the fonts render the glyph, uploads it and records where it lies.
 * A glyph that finds no room sets a flag that refuses new glyphs until Wipe, which BeginFrame
 * calls when the flag is set. The GL calls need a current context, from construction to
 * destruction.
 */
#include "platform/gles/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/core/Log.h"

namespace platform {

GlyphAtlas::GlyphAtlas(const TtfFonts& fonts, int size) : fonts_(fonts), size_(size) {
  glGenTextures(1, &texture_);
  Wipe();
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

void GlyphAtlas::Wipe() {
  // Clear texels are white with no coverage, so filtering at glyph edges never pulls in black.
  std::vector<std::uint8_t> clear(static_cast<std::size_t>(size_) * size_ * 4, 255);
  for (std::size_t i = 3; i < clear.size(); i += 4) clear[i] = 0;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_, size_, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  entries_.clear();
  // One empty texel stays at the border and between neighbours, so linear filtering does not blend
  // in another glyph.
  cursor_ = {1, 1};
  shelfHeight_ = 0;
  full_ = false;
}

void GlyphAtlas::BeginFrame() {
  if (full_) {
    engine::Log::Info("[GlyphAtlas] Atlas full; wiping and refilling it");
    Wipe();
  }
}

const GlyphAtlas::Entry* GlyphAtlas::Get(char32_t codepoint, int pixelSize, int outline) {
  const Key key{codepoint, pixelSize, outline};
  auto found = entries_.find(key);
  if (found != entries_.end()) return &found->second;
  if (missing_.contains(key) || full_) return nullptr;

  std::optional<GlyphBitmap> glyph = fonts_.Render(codepoint, pixelSize, outline);
  if (!glyph || glyph->image.Empty()) {
    missing_[key] = true;
    return nullptr;
  }
  const engine::Image& image = glyph->image;
  // Such a glyph would not fit even an empty atlas. Listing it as missing keeps it from setting
  // the full flag after every wipe.
  if (image.width + 2 > size_ || image.height + 2 > size_) {
    missing_[key] = true;
    return nullptr;
  }
  // With size 2048, a 50 wide glyph at x 2000 needs 2051, so it opens a new shelf. A shelf at y 1
  // with height 40 puts the next at y 42.
  if (cursor_.x + image.width + 1 > size_) {
    cursor_ = {1, cursor_.y + shelfHeight_ + 1};
    shelfHeight_ = 0;
  }
  if (cursor_.y + image.height + 1 > size_) {
    full_ = true;
    return nullptr;
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, cursor_.x, cursor_.y, image.width, image.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, image.rgba.data());
  const auto atlas = static_cast<float>(size_);
  Entry entry;
  entry.uv = {static_cast<float>(cursor_.x) / atlas, static_cast<float>(cursor_.y) / atlas,
              static_cast<float>(cursor_.x + image.width) / atlas,
              static_cast<float>(cursor_.y + image.height) / atlas};
  entry.size = {static_cast<float>(image.width), static_cast<float>(image.height)};
  entry.offset = glyph->offset;
  entry.coloured = glyph->coloured;
  cursor_.x += image.width + 1;
  shelfHeight_ = std::max(shelfHeight_, image.height);
  // Map nodes do not move, so the pointer holds until Wipe clears the entries.
  return &entries_.emplace(key, entry).first->second;
}

}  // namespace platform
