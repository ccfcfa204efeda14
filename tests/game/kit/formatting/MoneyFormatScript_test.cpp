/*
 * Checks the texts of the money formatter in its fixed-decimal and compact forms, then the colour
 * codes and minute texts next to it. The tables hold doubles that are cast to float before each
 * call, so the expected texts include single-precision rounding.
 */
#include "game/kit/formatting/MoneyFormatScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/kit/formatting/CustomColors.h"
#include "game/kit/formatting/RichTextWriter.h"
#include "game/kit/formatting/TimeTextSetter.h"

namespace game {
namespace {

// The compact format takes no decimals, so its table leaves that field at 0. The cast matters near
// a limit: 999999.94 becomes 999999.9375.
struct Case {
  double value;
  int decimals;
  const char* text;
};

TEST(MoneyFormatScriptTest, FixedDecimalsOnlyOnceASuffixApplies) {
  // 999,999 rounds up to 1000.00K without moving to the next suffix; negative amounts never
  // take a suffix, and amounts below a thousand keep their own decimals.
  const Case cases[] = {
      {999, 2, "999"},     {999.5, 2, "999.5"}, {999.99, 2, "999.99"}, {1000, 2, "1.00K"},
      {1000, 0, "1K"},     {1500, 1, "1.5K"},   {1234567, 2, "1.23M"}, {999999, 2, "1000.00K"},
      {2.5e9, 2, "2.50B"}, {1e21, 2, "1.00s"},  {1e24, 2, "1000.00s"}, {-5000, 2, "-5000"},
      {0, 2, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoneyFormatScript::MoneyFormat(static_cast<float>(c.value), c.decimals), c.text) << c.value;
  }
}

TEST(MoneyFormatScriptTest, IntegerAndWideArgumentsGoThroughSinglePrecision) {
  // The largest value is about 1.8447e19, which is 18.45 in units of 1e18.
  EXPECT_EQ(MoneyFormatScript::MoneyFormat(std::numeric_limits<uint64_t>::max(), 2), "18.45Q");
  EXPECT_EQ(MoneyFormatScript::MoneyFormat(int64_t{-1234567}, 2), "-1234567");
  EXPECT_EQ(MoneyFormatScript::MoneyFormat(1234567.0, 2), "1.23M");
  EXPECT_EQ(MoneyFormatScript::MoneyFormat(uint32_t{4000000000u}, 2), "4.00B");
  EXPECT_EQ(MoneyFormatScript::MoneyRoundedFormat(uint64_t{1500}), "1.5K");
}

// Amounts under a thousand become whole numbers, and the suffix is chosen before that: 999.6 gives
// 1000, not 1K. Above that, trailing zeros go, so 2000.5 gives 2K.
TEST(MoneyFormatScriptTest, RoundedFormatIsCompact) {
  const Case cases[] = {
      {0, 0, "0"},          {-1.5, 0, "-2"},    {999.4, 0, "999"},
      {999.6, 0, "1000"},   {1000, 0, "1K"},    {1500, 0, "1.5K"},
      {1234, 0, "1.23K"},   {2000.5, 0, "2K"},  {12345678, 0, "12.35M"},
      {999999.94, 0, "1M"}, {1e24, 0, "1000s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoneyFormatScript::MoneyRoundedFormat(static_cast<float>(c.value)), c.text) << c.value;
  }
}

TEST(MoneyFormatScriptTest, TheCultureChoosesTheDecimalMark) {
  NumberCulture comma{','};
  EXPECT_EQ(MoneyFormatScript::MoneyFormat(1500.0f, 2, comma), "1,50K");
  EXPECT_EQ(MoneyFormatScript::MoneyFormat(2.5f, 2, comma), "2,5");
  EXPECT_EQ(MoneyFormatScript::MoneyRoundedFormat(1234.0f, comma), "1,23K");
}

TEST(MoneyFormatScriptTest, ColourTagsAndMinuteTexts) {
  EXPECT_EQ(RichTextWriter::HexRgb(CustomColors::lightRed), "F46E6F");
  EXPECT_EQ(RichTextWriter::HexRgb(CustomColors::lightGreen), "AEFC09");
  // Channels are clamped to 0..1 and alpha is left out: 2 gives FF, -1 gives 00, and 0.5 * 255 =
  // 127.5 rounds up to 80.
  EXPECT_EQ(RichTextWriter::HexRgb({2.0f, -1.0f, 0.5f, 0.0f}), "FF0080");

  // Fractions of a minute are cut off, and 135 splits into 2 * 60 + 15. Negative spans stay in
  // minutes.
  const std::pair<float, const char*> minutes[] = {
      {0, "0m"}, {59.9f, "59m"}, {60, "1h 0m"}, {135, "2h 15m"}, {-30, "-30m"},
  };
  for (const auto& [span, text] : minutes) EXPECT_EQ(TimeTextSetter::MinutesToText(span), text) << span;
}

}  // namespace
}  // namespace game
