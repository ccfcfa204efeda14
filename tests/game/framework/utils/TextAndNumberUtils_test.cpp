/*
 * Pins down the text, number, collection, enum and expression helpers by input and expected
 * output, with weight on the edges: zero, negative, empty and null arguments, and the values at
 * which a format changes. The helpers are called as static functions and keep no fixture between
 * tests; the random source is made by the test and passed in. Rules with many boundaries are
 * checked from tables of cases. The enum test depends on Button and on EnumNames, which supplies
 * its texts.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/framework/utils/CollectionExtensions.h"
#include "game/framework/utils/EnumExtension.h"
#include "game/framework/utils/ExpressionUtils.h"
#include "game/framework/utils/GeometryExtension.h"
#include "game/framework/utils/IntegerExtension.h"
#include "game/framework/utils/MathExtension.h"
#include "game/framework/utils/StringExtensions.h"

namespace game {
namespace {

enum class Button { Locked, Ready, Claimed };
// The texts stand in the order of the enumerators, so index 2 is Claimed in both. A new enumerator
// needs a text here and a larger array. The argument's value is unused; its type alone selects the
// function.
constexpr auto EnumNames(Button) { return std::array<std::string_view, 3>{"Locked", "Ready", "Claimed"}; }

TEST(StringExtensionsTest, RepeatTruncateAndCount) {
  EXPECT_EQ(StringExtensions::Repeat("ab", 0), "");
  // A negative count acts like zero instead of failing.
  EXPECT_EQ(StringExtensions::Repeat("ab", -2), "");
  EXPECT_EQ(StringExtensions::Repeat("ab", 1), "ab");
  EXPECT_EQ(StringExtensions::Repeat("ab", 3), "ababab");
  EXPECT_EQ(StringExtensions::Repeat("", 3), "");
  EXPECT_EQ(StringExtensions::Truncate("shelter", 4), "shel");
  // The limit of 20 exceeds the seven characters, so the text comes back whole and without
  // padding.
  EXPECT_EQ(StringExtensions::Truncate("shelter", 20), "shelter");
  // Neighbouring separators count one by one: one after a and two after b make 3.
  EXPECT_EQ(StringExtensions::ContainsCount("a;b;;c", ';'), 3);
  EXPECT_EQ(StringExtensions::ContainsCount("", ';'), 0);
  // A null pointer, an empty optional and an empty string all count as empty; the cast gives the
  // null its pointer type.
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::optional<std::string>()));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(StringExtensions::IsNullOrEmpty("x"));
  EXPECT_TRUE(StringExtensions::EndsWithAny("Room_Clone", TextComparison::IgnoreCase, {"_x", "_CLONE"}));
  // The first ending differs in case, and the second is longer than the text itself, so it can't
  // match and must not be read past the text's start.
  EXPECT_FALSE(StringExtensions::EndsWithAny("Room_Clone", TextComparison::Exact, {"_CLONE", "Room_Clone2"}));
}

TEST(StringExtensionsTest, RemovingSubstringsAlsoRemovesThoseThatFormAfterwards) {
  struct Case {
    std::string input;
    std::vector<std::string> remove;
    std::string expected;
  };
  // In "aabb" the inner "ab" goes first, and the outer letters then meet as a new "ab" that goes
  // too. In "abba" removing "bb" leaves "aa", which the second entry removes. "abd" shares only a
  // beginning with "abc" and stays whole.
  for (const Case& c : std::vector<Case>{{"aabb", {"ab"}, ""},
                                         {"abcabc", {"bc"}, "aa"},
                                         {"xaabbx", {"ab"}, "xx"},
                                         {"abba", {"bb", "aa"}, ""},
                                         {"abd", {"abc"}, "abd"},
                                         {"", {"a"}, ""}}) {
    EXPECT_EQ(StringExtensions::RemoveAllOccurences(c.input, c.remove), c.expected) << c.input;
  }
  std::stack<char> stack;
  for (char c : std::string("top")) stack.push(c);
  // Popping alone would read "pot"; the text comes back in push order, and the caller's stack is
  // left empty.
  EXPECT_EQ(StringExtensions::GetString(stack), "top");
  EXPECT_TRUE(stack.empty());
}

TEST(IntegerExtensionTest, OrdinalsAndShortNumbers) {
  // The last digit picks the ending, except that 11, 12 and 13 take "th". The exception looks at
  // the last two digits: 111 gives "111th" while 101 gives "101st".
  for (auto [number, text] : std::vector<std::pair<int, std::string>>{{1, "1st"},
                                                                      {2, "2nd"},
                                                                      {3, "3rd"},
                                                                      {4, "4th"},
                                                                      {11, "11th"},
                                                                      {12, "12th"},
                                                                      {13, "13th"},
                                                                      {22, "22nd"},
                                                                      {101, "101st"},
                                                                      {111, "111th"},
                                                                      {0, "0th"}}) {
    EXPECT_EQ(IntegerExtension::DisplayWithSuffix(number), text);
  }
  // Numbers below 10,000 are written in full, then thousands are used up to 9,999,999 and millions
  // from there on. The rest is cut off, not rounded: 99,999 gives "99K". Negative numbers stay in
  // full, even -12,345.
  for (auto [number, text] : std::vector<std::pair<int64_t, std::string>>{{999, "999"},
                                                                          {9'999, "9,999"},
                                                                          {-12'345, "-12,345"},
                                                                          {10'000, "10K"},
                                                                          {12'345, "12K"},
                                                                          {99'999, "99K"},
                                                                          {100'000, "100K"},
                                                                          {1'234'567, "1,234K"},
                                                                          {10'000'000, "10M"},
                                                                          {99'999'999, "99M"},
                                                                          {1'234'567'890, "1,234M"}}) {
    EXPECT_EQ(IntegerExtension::DisplayShortened(number), text);
  }
  // The given text replaces the grouping comma, so "1.234K" still means 1,234 thousands and not a
  // decimal fraction.
  EXPECT_EQ(IntegerExtension::DisplayShortened(1'234'567, "."), "1.234K");
}

TEST(MathExtensionTest, PowersRangesAndDiagonals) {
  EXPECT_EQ(MathExtension::PositivePow(1, 5), 1);
  EXPECT_EQ(MathExtension::PositivePow(3, 0), 1);
  EXPECT_EQ(MathExtension::PositivePow(2, 10), 1024);
  EXPECT_EQ(MathExtension::PositivePow(7, 1), 7);
  // Ten to the 40th does not fit into 64 bits; the result stops at the largest value instead of
  // wrapping round.
  EXPECT_EQ(MathExtension::PositivePow(10, 40), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(MathExtension::Clamp(-5, 0, 10), 0);
  EXPECT_EQ(MathExtension::Clamp(50, 0, 10), 10);
  // Only the sign is kept, so a 64-bit difference can serve as an int sort result without a
  // narrowing cast changing its order.
  EXPECT_EQ(MathExtension::LongToSortingInt(-20), -1);
  EXPECT_EQ(MathExtension::LongToSortingInt(0), 0);
  // Maps the value from the first range to the second and holds it inside: 15 lies past 10 and
  // gives 200, while 2.5 is a quarter of the way and gives 125.
  EXPECT_EQ(MathExtension::UnitIntervalRange(0, 10, 100, 200, 15), 200.0f);
  EXPECT_EQ(MathExtension::UnitIntervalRange(0, 10, 100, 200, 2.5f), 125.0f);
  EXPECT_EQ(MathExtension::UnitIntervalRange(0, 10, 100, 200, -1), 100.0f);
  // A source range of zero width gives the start of the target range, where a plain division would
  // be by zero.
  EXPECT_EQ(MathExtension::UnitIntervalRange(4, 4, 100, 200, 9), 100.0f);
  // The corners differ by 3 and 4, so the result is the length 5, not its square.
  EXPECT_EQ(MathExtension::GetSquareDiagonal(-1, 2, 2, -2), 5.0f);
  // The tolerance is held against a squared distance: a gap of 0.1 gives about 0.01, within 0.02,
  // but a gap of 0.2 gives about 0.04. As a plain distance, 0.1 would fail too.
  EXPECT_TRUE(GeometryExtension::IsEqual({1, 1, 1}, {1.1f, 1, 1}, 0.02f));
  EXPECT_FALSE(GeometryExtension::IsEqual({1, 1, 1}, {1.2f, 1, 1}, 0.02f));
  EXPECT_EQ(GeometryExtension::Inversed({2, -4, 0.5f}), glm::vec3(0.5f, -0.25f, 2));
  EXPECT_EQ(GeometryExtension::Abs({-2, 3, -0.5f}), glm::vec3(2, 3, 0.5f));
  // Negating 0 may yield -0, which still compares equal to 0.
  EXPECT_EQ(GeometryExtension::Negative({-2, 3, 0}), glm::vec3(2, -3, 0));
}

TEST(CollectionExtensionsTest, NoneAndEmptyCollectionsGiveTheirDefaults) {
  // The fixed seed repeats the same draws in each run.
  engine::Random random(3);
  std::vector<int> none;
  // With nothing to choose from the index is -1, so a caller must check it before indexing.
  EXPECT_EQ(CollectionExtensions::GetRandomId(static_cast<const std::vector<int>*>(nullptr), random), -1);
  EXPECT_EQ(CollectionExtensions::GetRandomId(none, random), -1);
  std::vector<int> list{4, 5, 6};
  std::set<int> seen;
  // Sixty draws from three elements must reach each of them, the last included, and nothing else.
  for (int i = 0; i < 60; ++i) seen.insert(CollectionExtensions::GetRandom(list, random));
  EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));

  std::map<std::string, int> data{{"a", 1}};
  EXPECT_EQ(CollectionExtensions::GetValueOrDefault(data, "a", 9), 1);
  EXPECT_EQ(CollectionExtensions::GetValueOrDefault(data, "b", 9), 9);
  EXPECT_EQ(CollectionExtensions::GetValueOrDefault(static_cast<const std::map<std::string, int>*>(nullptr),
                                                    "a", 9),
            9);
  // An existing key keeps its value: "a" stays 1 and only "b" receives 5.
  CollectionExtensions::EnsurePresent(data, std::string("a"), 5);
  CollectionExtensions::EnsurePresent(data, std::string("b"), 5);
  EXPECT_EQ(data, (std::map<std::string, int>{{"a", 1}, {"b", 5}}));
  // In a list the value itself is looked for, so 5 is not added twice and 7 goes to the end.
  CollectionExtensions::EnsurePresent(list, 5);
  CollectionExtensions::EnsurePresent(list, 7);
  EXPECT_EQ(list, (std::vector<int>{4, 5, 6, 7}));
  // The arguments are positions, not values: the 4 at 0 and the 7 at 3 change places.
  CollectionExtensions::Swap(list, 0, 3);
  EXPECT_EQ(list, (std::vector<int>{7, 5, 6, 4}));

  // A null map gives no array, while an empty map gives an array without elements; callers can
  // tell the two apart.
  EXPECT_FALSE(CollectionExtensions::KeysToArray(static_cast<const std::map<std::string, int>*>(nullptr)));
  std::map<std::string, int> empty;
  EXPECT_TRUE(CollectionExtensions::ValuesToArray(&empty)->empty());
  // A std::map is walked in key order, so the entries of both arrays match by index.
  EXPECT_EQ(*CollectionExtensions::KeysToArray(&data), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*CollectionExtensions::ValuesToArray(&data), (std::vector<int>{1, 5}));
  EXPECT_EQ(CollectionExtensions::KeyValuePairsToArray(&data)->back(), (std::pair<std::string, int>{"b", 5}));
}

TEST(EnumExtensionTest, NamesAndValuesBothWays) {
  EXPECT_EQ(EnumExtension::ToInt(Button::Claimed), 2);
  // The template arguments choose the direction: name to value by default, value to name with a
  // string, and number to name with int and string.
  auto byName = EnumExtension::ToDictionary<Button>();
  EXPECT_EQ(byName.at("Ready"), Button::Ready);
  EXPECT_EQ(byName.size(), 3u);
  auto names = EnumExtension::ToDictionary<Button, std::string>();
  EXPECT_EQ(names.at(Button::Locked), "Locked");
  auto byIndex = EnumExtension::ToDictionary<Button, int, std::string>();
  EXPECT_EQ(byIndex.at(2), "Claimed");
}

TEST(ExpressionUtilsTest, MemberTextsAreTrimmedToTheMember) {
  // The parameter name goes but its dot stays, and a surrounding Convert is taken off first.
  EXPECT_EQ(ExpressionUtils::GetBeautifiedExpression("config => config.speed"), ".speed");
  EXPECT_EQ(ExpressionUtils::GetBeautifiedExpression("config => Convert(config.speed)"), ".speed");
  EXPECT_EQ(ExpressionUtils::GetMemberExpression("config.move.speed"), "config.move.speed");
  // The second argument of Convert is dropped with the wrapper, while the path keeps its parameter
  // name.
  EXPECT_EQ(ExpressionUtils::GetMemberExpression("Convert(config.speed, Object)"), "config.speed");
  // Neither a method call nor a bare name without a dot is a member access, so both give no
  // result.
  EXPECT_FALSE(ExpressionUtils::GetMemberExpression("config.Speed()"));
  EXPECT_FALSE(ExpressionUtils::GetMemberExpression("speed"));
}

}  // namespace
}  // namespace game
