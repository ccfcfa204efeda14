/*
 * Decodes text, breaks it into lines and places a glyph for each character that is not a space.
 * Lay works in three passes: it wraps characters into lines, measures the lines and sets pen
 * positions, then shifts glyphs for horizontal alignment. LayoutTextMeasure runs the same passes
 * at scale 1 and keeps just the size.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/ITextMeasure.h"

namespace engine {

// At size 20 a space takes 6, an emoji 24 and other visible characters 11.
float FixedAdvanceMetrics::Advance(char32_t codepoint, float pixelSize) const {
  if (TextLayout::IsInvisible(codepoint) || codepoint == U'\n') return 0.0f;
  if (codepoint == U' ') return pixelSize * 0.3f;
  if (TextLayout::IsEmoji(codepoint)) return pixelSize * 1.2f;
  return pixelSize * 0.55f;
}

glm::vec2 LayoutTextMeasure::Measure(const TextRun& run) const {
  return TextLayout::Lay(run, 1.0f, metrics_).size;
}

std::vector<char32_t> TextLayout::DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  // Each pass of the loop consumes at least one byte and adds one codepoint, so the byte count is
  // an upper bound.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Checks that the last continuation byte lies inside the text before any of them is read.
    bool ok = i + static_cast<std::size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233, or U+00E9.
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so a valid character right after a broken sequence is still
      // decoded.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

bool TextLayout::IsInvisible(char32_t cp) {
  return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF);
}

bool TextLayout::IsEmoji(char32_t cp) {
  return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) ||
         (cp >= 0x2B00 && cp <= 0x2BFF) || (cp >= 0x2300 && cp <= 0x23FF);
}

TextLayoutResult TextLayout::Lay(const TextRun& run, float scale, const IFontMetrics& metrics,
                                 float boxWidth) {
  struct Pending {
    char32_t codepoint;
    float size;
    glm::vec4 colour;
    float advance;
  };
  std::vector<std::vector<Pending>> lines(1);
  const float wrap = run.wrapWidth * scale;
  float lineWidth = 0.0f;
  // Index in the current line just after its last space, where it may break.
  std::size_t breakAt = 0;

  for (const TextSpan& span : run.spans) {
    const float size = std::max(run.fontSize * span.sizeScale * scale, 1.0f);
    // A span alpha of 0 means the run's colour is used.
    const glm::vec4 colour = span.colour.a > 0.0f ? span.colour : run.colour;
    for (char32_t cp : DecodeUtf8(span.text)) {
      if (cp == U'\r' || IsInvisible(cp)) continue;
      if (cp == U'\n') {
        lines.emplace_back();
        lineWidth = 0.0f;
        breakAt = 0;
        continue;
      }
      const float advance = metrics.Advance(cp, size);
      std::vector<Pending>& line = lines.back();
      // Spaces never start a new line, so they may hang past the edge. Requiring a non-empty line
      // lets a character wider than the wrap width still be placed.
      if (wrap > 0.0f && cp != U' ' && lineWidth + advance > wrap && !line.empty()) {
        std::vector<Pending> carried;
        // In "ab cd", if d does not fit, `breakAt` is 3, so c moves to the new line and d follows
        // it. With no space to break at, the word is split before the current character.
        if (breakAt > 0) {
          carried.assign(line.begin() + static_cast<std::ptrdiff_t>(breakAt), line.end());
          line.resize(breakAt);
        }
        // Adding a line may reallocate `lines` and leave `line` dangling, so the code from here on
        // uses lines.back().
        lines.emplace_back(std::move(carried));
        lineWidth = 0.0f;
        for (const Pending& p : lines.back()) lineWidth += p.advance;
        breakAt = 0;
      }
      lines.back().push_back({cp, size, colour, advance});
      lineWidth += advance;
      if (cp == U' ') breakAt = lines.back().size();
    }
  }

  TextLayoutResult result;
  float top = 0.0f;
  const float baseSize = std::max(run.fontSize * scale, 1.0f);
  for (const std::vector<Pending>& line : lines) {
    // An empty line takes the run's base size, so blank lines keep their height.
    float largest = line.empty() ? baseSize : 0.0f;
    float width = 0.0f;
    float visibleWidth = 0.0f;
    for (const Pending& p : line) {
      largest = std::max(largest, p.size);
      width += p.advance;
      // Width is recorded only at non-spaces, which leaves trailing spaces out of measuring and
      // alignment.
      if (p.codepoint != U' ') visibleWidth = width;
    }
    const float height = metrics.LineHeight(largest) * run.lineSpacing;
    result.lines.push_back({visibleWidth, top, height});
    // The largest size on the line sets one baseline for glyphs of every size.
    const float baseline = top + metrics.Ascent(largest);
    float x = 0.0f;
    for (const Pending& p : line) {
      if (p.codepoint != U' ')
        result.glyphs.push_back({p.codepoint, {x, baseline}, p.size, p.colour, result.lines.size() - 1});
      x += p.advance;
    }
    result.size.x = std::max(result.size.x, visibleWidth);
    top += height;
  }
  result.size.y = top;

  const float alignWidth = boxWidth > 0.0f ? boxWidth * scale : result.size.x;
  if (run.horizontal != TextAlign::Start) {
    for (LaidGlyph& glyph : result.glyphs) {
      const LaidLine& line = result.lines[glyph.line];
      glyph.pen.x +=
          run.horizontal == TextAlign::Centre ? (alignWidth - line.width) * 0.5f : alignWidth - line.width;
    }
  }
  return result;
}

}  // namespace engine
