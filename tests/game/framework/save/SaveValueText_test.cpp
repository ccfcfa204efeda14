/*
 * Pins down the text form of saved values. ToText writes a value, and FromText parses text into a
 * variable of the wanted type, returning an empty string on success and an error message
 * otherwise. The last test goes through SaveData, where a failed parse becomes a warning and the
 * caller's default.
 */
#include "game/framework/save/SaveValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/framework/save/SaveData.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

// Saved files hold these exact strings, so a changed spelling such as "true" for "True" would
// alter what is written. Floats take a short form: 0.1f gives "0.1", not its longer binary
// expansion, and 1e7f switches to an exponent.
TEST(SaveValueTextTest, ValuesAreWrittenInOneFixedForm) {
  EXPECT_EQ(SaveValueText::ToText(true), "True");
  EXPECT_EQ(SaveValueText::ToText(false), "False");
  EXPECT_EQ(SaveValueText::ToText(uint64_t{1250}), "1250");
  EXPECT_EQ(SaveValueText::ToText(-1), "-1");
  EXPECT_EQ(SaveValueText::ToText(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(SaveValueText::ToText(0.5f), "0.5");
  EXPECT_EQ(SaveValueText::ToText(12.75f), "12.75");  // never a decimal comma
  EXPECT_EQ(SaveValueText::ToText(1e7f), "1E+07");
  EXPECT_EQ(SaveValueText::ToText(0.1f), "0.1");
  EXPECT_EQ(SaveValueText::ToText("2024-05-01"), "2024-05-01");
}

struct IntCase {
  const char* text;
  bool ok;
  int64_t expected;
};

// The range belongs to the target type: 2147483648 is one past the largest int32_t and is refused,
// while the same digits with a minus sign are the lowest value and pass.
TEST(SaveValueTextTest, WholeNumbersAcceptBlanksAndOneSignAndRefuseTheRest) {
  const IntCase cases[] = {
      {"42", true, 42},         {" 42 ", true, 42},
      {"+7", true, 7},          {"-2147483648", true, std::numeric_limits<int32_t>::lowest()},
      {"2147483648", false, 0}, {"abc", false, 0},
      {"", false, 0},           {"4.5", false, 0},
      {"+-3", false, 0},        {"1 000", false, 0},
      {"1,000", false, 0},
  };
  for (const auto& c : cases) {
    // The marker -99 shows that a refused text leaves the caller's variable untouched.
    int32_t value = -99;
    std::string error = SaveValueText::FromText(c.text, value);
    EXPECT_EQ(error.empty(), c.ok) << "'" << c.text << "': " << error;
    EXPECT_EQ(value, c.ok ? c.expected : -99) << c.text;
  }
  uint64_t big = 0;
  EXPECT_EQ(SaveValueText::FromText("18446744073709551615", big), "");
  EXPECT_EQ(big, std::numeric_limits<uint64_t>::max());
  EXPECT_NE(SaveValueText::FromText("-1", big), "");
  EXPECT_NE(SaveValueText::FromText("18446744073709551616", big), "");
  // 256 is one past the largest uint8_t, so it must be refused rather than wrap to 0.
  uint8_t small = 0;
  EXPECT_NE(SaveValueText::FromText("256", small), "");
}

// A single point or comma is the decimal mark, so "12,75" reads as 12.75. Two marks are refused,
// since "1.000,5" would need one of them to be grouping. 1e39 fails because a float ends near
// 3.4e38.
TEST(SaveValueTextTest, DecimalMarkIsAPointOrACommaButNeverGrouping) {
  struct FloatCase {
    const char* text;
    bool ok;
    float expected;
  };
  const FloatCase cases[] = {
      {"12.75", true, 12.75f},    {"12,75", true, 12.75f}, {" -0,5 ", true, -0.5f}, {"1E+07", true, 1e7f},
      {"1.5E-05", true, 1.5e-5f}, {"1.000,5", false, 0},   {"1,000.5", false, 0},   {"12.7.5", false, 0},
      {"0x10", false, 0},         {"", false, 0},          {"1e39", false, 0},
  };
  for (const auto& c : cases) {
    float value = -99;
    std::string error = SaveValueText::FromText(c.text, value);
    EXPECT_EQ(error.empty(), c.ok) << "'" << c.text << "': " << error;
    if (c.ok) {
      EXPECT_FLOAT_EQ(value, c.expected) << c.text;
    }
  }
  // What a float writes reads back as the same float, the odd values included.
  for (float sample : {0.1f, 1.0f / 3.0f, 123456.7f, -2.5e-7f, 3.4e38f}) {
    float back = 0;
    ASSERT_EQ(SaveValueText::FromText(SaveValueText::ToText(sample), back), "");
    // The tolerance scales with the sample, because one fixed margin would be meaningless for both
    // 2.5e-7 and 3.4e38.
    EXPECT_NEAR(back, sample, std::fabs(sample) * 1e-6f);
  }
  float special = 0;
  EXPECT_EQ(SaveValueText::FromText(SaveValueText::ToText(std::numeric_limits<float>::infinity()), special),
            "");
  EXPECT_TRUE(std::isinf(special));
}

TEST(SaveValueTextTest, BoolsIgnoreCaseAndBlanks) {
  bool value = false;
  EXPECT_EQ(SaveValueText::FromText("true", value), "");
  EXPECT_TRUE(value);
  // The line break counts as a blank, so it is trimmed like the leading space.
  EXPECT_EQ(SaveValueText::FromText(" FALSE\n", value), "");
  EXPECT_FALSE(value);
  EXPECT_NE(SaveValueText::FromText("1", value), "");
  EXPECT_NE(SaveValueText::FromText("yes", value), "");
}

TEST(SaveValueTextTest, AFailedConversionWarnsWithTheKeyAndGivesTheDefault) {
  SaveData data;
  data.Data.Add("Money", "abc");
  data.Data.Add("Level", " 42 ");
  EXPECT_EQ(data.GetValue("Money", 7), 7);
  EXPECT_TRUE(
      support::ExpectLog::Contains(engine::LogLevel::Warning, "Conversion failed for key 'Money': 'abc'"));
  EXPECT_EQ(data.GetValue("Level", 0), 42);
  // Asked for as a string, the stored text comes back as it is, blanks included; trimming belongs
  // to the number parsing.
  EXPECT_EQ(data.GetValue<std::string>("Level", ""), " 42 ");
  EXPECT_EQ(data.GetValue("Absent", 3.5f), 3.5f);
}

}  // namespace
}  // namespace game
