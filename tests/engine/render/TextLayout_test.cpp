/*
 * Lays out text with made-up font metrics so that each position can be worked out by hand. The
 * tests pass a TextRun through TextLayout::Lay and compare the lines, glyph positions and overall
 * size, covering wrapping, alignment, spans and scaling. Decoding of UTF-8 is tested directly and
 * then through a layout.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/ITextMeasure.h"

namespace engine {
namespace {

// Every character 10 pixels wide at size 10, spaces 5; lines 12 high with the baseline at 8.
class GridMetrics final : public IFontMetrics {
 public:
  float Advance(char32_t cp, float size) const override { return cp == U' ' ? size * 0.5f : size; }
  float Ascent(float size) const override { return size * 0.8f; }
  float LineHeight(float size) const override { return size * 1.2f; }
};

// Spaces leave no glyphs in the layout, so the text collected for a line has its words run
// together.
std::u32string LineText(const TextLayoutResult& layout, std::size_t line) {
  std::u32string text;
  for (const LaidGlyph& glyph : layout.glyphs) {
    if (glyph.line == line) text.push_back(glyph.codepoint);
  }
  return text;
}

TEST(TextLayout, WrapsBetweenWordsAndAtNewlines) {
  const GridMetrics metrics;
  // A wrap of 0 means no limit. At 75, "aaa bbb" takes 30 + 5 + 30 = 65 and fits, while adding "
  // ccc" would make 100. At 35, three letters take 30 and a fourth would make 40, so the long word
  // is cut after three.
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {"aaa bbb ccc", 0.0f, {U"aaabbbccc"}},
      {"aaa bbb ccc", 75.0f, {U"aaabbb", U"ccc"}},
      {"aaa bbb ccc", 40.0f, {U"aaa", U"bbb", U"ccc"}},
      {"aaaaaa", 35.0f, {U"aaa", U"aaa"}},  // a word wider than the box breaks inside it
      {"aa\nbb", 0.0f, {U"aa", U"bb"}},
      {"aa\n\nbb", 0.0f, {U"aa", U"", U"bb"}},
  };
  for (const Case& c : cases) {
    TextRun run = TextRun::Plain(c.text, 10.0f, glm::vec4(1.0f));
    run.wrapWidth = c.wrap;
    const TextLayoutResult layout = TextLayout::Lay(run, 1.0f, metrics);
    // The loop below indexes both lists, so a different line count must end the test here.
    ASSERT_EQ(layout.lines.size(), c.lines.size()) << c.text << " wrapped at " << c.wrap;
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(LineText(layout, i), c.lines[i]) << c.text;
    for (const LaidLine& line : layout.lines) {
      if (c.wrap > 0.0f) {
        EXPECT_LE(line.width, c.wrap) << c.text;
      }
    }
  }
}

TEST(TextLayout, MeasuresWithoutTrailingSpacesAndScalesEverything) {
  const GridMetrics metrics;
  TextRun run = TextRun::Plain("ab cd ", 10.0f, glm::vec4(1.0f));
  // "ab cd" is 20 + 5 + 20 = 45 wide; the space at the end would add 5 and is left out.
  EXPECT_EQ(TextLayout::Lay(run, 1.0f, metrics).size, glm::vec2(45.0f, 12.0f));
  EXPECT_EQ(TextLayout::Lay(run, 2.0f, metrics).size, glm::vec2(90.0f, 24.0f));
  run.wrapWidth = 30.0f;
  // The wrap width is in design pixels too, so scaling keeps the same line breaks.
  EXPECT_EQ(TextLayout::Lay(run, 3.0f, metrics).lines.size(), 2u);
  LayoutTextMeasure measure(metrics);
  // At a wrap of 30 the words fall on separate lines, so the width is that of one word, 20, and
  // the height is two lines of 12.
  EXPECT_EQ(measure.Measure(run), glm::vec2(20.0f, 24.0f));
}

TEST(TextLayout, AlignsLinesInTheirBox) {
  const GridMetrics metrics;
  TextRun run = TextRun::Plain("aaaa\nbb", 10.0f, glm::vec4(1.0f));
  run.horizontal = TextAlign::Centre;
  TextLayoutResult layout = TextLayout::Lay(run, 1.0f, metrics);
  // The newline has no glyph, so index 4 is the first "b". With no box width given, the widest
  // line of 40 serves as the box: (40 - 20) / 2 = 10.
  EXPECT_EQ(layout.glyphs[4].pen.x, 10.0f);  // "bb" centred under "aaaa"
  // The last argument sets the box width instead: (100 - 40) / 2 = 30 for the first line.
  layout = TextLayout::Lay(run, 1.0f, metrics, 100.0f);
  EXPECT_EQ(layout.glyphs[0].pen.x, 30.0f);
  run.horizontal = TextAlign::End;
  layout = TextLayout::Lay(run, 1.0f, metrics, 100.0f);
  // Aligned to the end, the 20 wide line starts at 100 - 20 = 80.
  EXPECT_EQ(layout.glyphs[4].pen.x, 80.0f);
  // One line height of 12 plus the ascent of 8 gives the second line's baseline.
  EXPECT_EQ(layout.glyphs[4].pen.y, 12.0f + 8.0f);
}

TEST(TextLayout, SpansCarryTheirColourAndSize) {
  const GridMetrics metrics;
  const glm::vec4 white{1.0f};
  const glm::vec4 gold{1.0f, 0.8f, 0.2f, 1.0f};
  TextRun run;
  run.fontSize = 10.0f;
  run.colour = white;
  // A span colour of all zeros stands for the run's own colour, so "a" comes out white. The last
  // value multiplies the font size, which makes "B" 20 pixels high.
  run.spans = {{"a", glm::vec4(0.0f), 1.0f}, {"B", gold, 2.0f}};
  const TextLayoutResult layout = TextLayout::Lay(run, 1.0f, metrics);
  ASSERT_EQ(layout.glyphs.size(), 2u);
  EXPECT_EQ(layout.glyphs[0].colour, white);
  EXPECT_EQ(layout.glyphs[1].colour, gold);
  EXPECT_EQ(layout.glyphs[1].pixelSize, 20.0f);
  EXPECT_EQ(layout.glyphs[1].pen.x, 10.0f);
  // The line is as tall as its largest span, and both share one baseline.
  EXPECT_EQ(layout.size.y, 24.0f);
  EXPECT_EQ(layout.glyphs[0].pen.y, layout.glyphs[1].pen.y);
}

TEST(TextLayout, DecodesUtf8AndSkipsEmojiSelectors) {
  // The four characters take one, two, three and four bytes, so each sequence length is decoded
  // once. In the next check the cut-off sequence gives one replacement for each of its two bytes.
  EXPECT_EQ(TextLayout::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xB5"),
            (std::vector<char32_t>{U'a', 0xE9, 0x20AC, 0x1F4B5}));
  // Cut-off and stray bytes become replacement characters instead of swallowing what follows.
  EXPECT_EQ(TextLayout::DecodeUtf8("\xF0\x9F"
                                   "a\xFF"),
            (std::vector<char32_t>{0xFFFD, 0xFFFD, U'a', 0xFFFD}));
  const GridMetrics metrics;
  const TextLayoutResult layout =
      TextLayout::Lay(TextRun::Plain("\xE2\xAD\x90\xEF\xB8\x8F!", 10.0f, glm::vec4(1.0f)), 1.0f, metrics);
  ASSERT_EQ(layout.glyphs.size(), 2u);  // star, then '!' with the variation selector dropped
  EXPECT_TRUE(TextLayout::IsEmoji(layout.glyphs[0].codepoint));
  // The star is 10 wide and the dropped selector adds no width, so the '!' follows directly.
  EXPECT_EQ(layout.glyphs[1].pen.x, 10.0f);
}

}  // namespace
}  // namespace engine
