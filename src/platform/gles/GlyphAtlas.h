#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <tuple>

#include "platform/sdl/TtfFonts.h"

namespace platform {

/// One texture holding every glyph drawn lately, each at the exact pixel size and outline it is
/// shown at, packed in shelves. Once it is full it hands out nothing new until it is wiped: the
/// overlay then wipes it and lays out the same frame again, so that the frame which filled it
/// still draws every letter.
class GlyphAtlas {
 public:
  struct Entry {
    glm::vec4 uv{0.0f};  // u0, v0, u1, v1
    glm::vec2 size{0.0f};
    glm::vec2 offset{0.0f};
    bool coloured = false;
  };

  GlyphAtlas(const TtfFonts& fonts, int size = 2048);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// Wipes an atlas left full by the frame before.
  void BeginFrame();
  /// Nothing when the font has no picture for it (a space, or an outline of an icon), or when
  /// the glyph no longer fits.
  const Entry* Get(char32_t codepoint, int pixelSize, int outline);
  /// Whether a glyph was refused for want of room since the last wipe.
  bool Full() const { return full_; }
  /// Empties the texture; every entry handed out before is gone.
  void Wipe();
  unsigned int Texture() const { return texture_; }

 private:
  using Key = std::tuple<char32_t, int, int>;

  const TtfFonts& fonts_;
  int size_;
  unsigned int texture_ = 0;
  std::map<Key, Entry> entries_;
  std::map<Key, bool> missing_;
  glm::ivec2 cursor_{1, 1};
  int shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace platform
