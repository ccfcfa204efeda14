/*
 * Runs markup strings through the rich text parser and compares the resulting spans, each with its
 * text, colour and size scale.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Colour.h"
#include "support/ExpectLog.h"

namespace engine {
namespace {

struct Expected {
  std::string text;
  glm::vec4 colour;
  float size;
};

TEST(RichTextTest, TagsBecomeSpansAndAnythingElseStaysText) {
  // Stands for a span outside any colour tag.
  const glm::vec4 none(0.0f);
  const glm::vec4 red = Colour::Hex(0xFF3B30);
  const glm::vec4 teal = Colour::Hex(0x11AA99);
  struct Case {
    std::string markup;
    std::vector<Expected> spans;
  };
  // Sizes are relative to the base of 48 passed to the parser, so 24 gives 0.5 and 130% gives 1.3.
  // Closing a tag restores what surrounds it: C is red again at size 1. Bold, italic and stray
  // closing tags vanish without splitting the text, while an unknown tag or a bad colour stays as
  // typed. The last two hex digits are alpha, 0x80 being 128 / 255.
  const std::vector<Case> cases = {
      {"plain", {{"plain", none, 1}}},
      {"Earn <color=#11AA99>25</color> now", {{"Earn ", none, 1}, {"25", teal, 1}, {" now", none, 1}}},
      {"<color=red>A<size=130%>B</size>C</color>", {{"A", red, 1}, {"B", red, 1.3f}, {"C", red, 1}}},
      {"<size=24>small</size>", {{"small", none, 0.5f}}},
      {"<b>bold</b> <i>and</i> plain", {{"bold and plain", none, 1}}},
      {"<color=\"#11AA99\">quoted", {{"quoted", teal, 1}}},  // unclosed: runs to the end
      {"a < b <unknown> <color=nope>x", {{"a < b <unknown> <color=nope>x", none, 1}}},
      {"stray </color></size>end", {{"stray end", none, 1}}},
      {"<color=#11AA9980>half", {{"half", Colour::Hex(0x11AA99, 128.0f / 255.0f), 1}}},
  };
  for (const Case& c : cases) {
    std::vector<TextSpan> spans = RichText::Parse(c.markup, 48);
    // Stops the test on a mismatch, because the loop indexes both lists by the same counter.
    ASSERT_EQ(spans.size(), c.spans.size()) << c.markup;
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].text) << c.markup;
      EXPECT_EQ(spans[i].colour, c.spans[i].colour) << c.markup;
      EXPECT_FLOAT_EQ(spans[i].sizeScale, c.spans[i].size) << c.markup;
    }
  }
}

}  // namespace
}  // namespace engine
