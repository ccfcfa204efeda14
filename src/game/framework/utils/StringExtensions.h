#pragma once

#include <initializer_list>
#include <optional>
#include <stack>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// How two texts are compared: exactly, or with ASCII letters of any case taken as equal.
enum class TextComparison { Exact, IgnoreCase };

/// Small text helpers of the framework. A "none" text is a null pointer or an empty optional.
class StringExtensions {
 public:
  static bool IsNullOrEmpty(std::string_view value) { return value.empty(); }
  static bool IsNullOrEmpty(const std::string& value) { return value.empty(); }
  static bool IsNullOrEmpty(const char* value) { return value == nullptr || *value == '\0'; }
  static bool IsNullOrEmpty(const std::optional<std::string>& value) { return !value || value->empty(); }

  static bool EndsWithAny(std::string_view name, TextComparison comparison,
                          const std::vector<std::string>& ends);
  /// How often `symbol` occurs in `value`.
  static int ContainsCount(std::string_view value, char symbol);
  /// The first `maxLength` characters when `value` is longer, otherwise `value`.
  static std::string Truncate(std::string_view value, int maxLength);
  /// `count` copies of `value` joined; `value` itself for a count of 1, "" for a count <= 0.
  static std::string Repeat(std::string_view value, int count);
  /// `input` without any of `subStrings`, also those that form once others are removed
  /// ("aabb" without "ab" is "").
  static std::string RemoveAllOccurences(std::string_view input, const std::vector<std::string>& subStrings);
  /// Empties the stack into a text, bottom character first.
  static std::string GetString(std::stack<char>& stack);
};

}  // namespace game
