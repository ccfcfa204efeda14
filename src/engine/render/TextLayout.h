#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/render/FontMetrics.h"
#include "engine/render/TextRun.h"

namespace engine {

/// A glyph placed by TextLayout: `pen` is its left edge on the baseline, relative to the top-left
/// of the laid-out block.
struct LaidGlyph {
  char32_t codepoint = 0;
  glm::vec2 pen{0.0f};
  float pixelSize = 0.0f;
  glm::vec4 colour{1.0f};
  std::size_t line = 0;
};

struct LaidLine {
  float width = 0.0f;
  float top = 0.0f;
  float height = 0.0f;
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;
  std::vector<LaidLine> lines;
  glm::vec2 size{0.0f};
};

/// Breaks a text run into lines and places its glyphs, shared by measuring and drawing so both
/// agree. Everything is multiplied by `scale` (design pixels to output pixels). Lines are
/// aligned within `boxWidth` (scaled), or within the widest line when it is zero.
class TextLayout {
 public:
  static TextLayoutResult Lay(const TextRun& run, float scale, const IFontMetrics& metrics,
                              float boxWidth = 0.0f);
  /// Decodes UTF-8, turning malformed bytes into U+FFFD.
  static std::vector<char32_t> DecodeUtf8(std::string_view text);
  /// Characters that join or select emoji forms and take no room of their own.
  static bool IsInvisible(char32_t codepoint);
  static bool IsEmoji(char32_t codepoint);
};

}  // namespace engine
