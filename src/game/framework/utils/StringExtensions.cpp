/*
 * Small text functions that return new strings and leave their inputs alone, except for the
 * character stack, which is emptied. The removal builds its result as a stack of characters, so a
 * match formed by earlier removals is found without scanning again.
 */
#include "game/framework/utils/StringExtensions.h"

#include <algorithm>
#include <cctype>

namespace game {

bool StringExtensions::EndsWithAny(std::string_view name, TextComparison comparison,
                                   const std::vector<std::string>& ends) {
  auto same = [comparison](char a, char b) {
    if (comparison == TextComparison::Exact) return a == b;
    // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  return std::any_of(ends.begin(), ends.end(), [&](const std::string& end) {
    // The size test must come first: it keeps the start of the compared tail inside the name. An
    // empty ending matches any name.
    return end.size() <= name.size() && std::equal(end.begin(), end.end(), name.end() - end.size(), same);
  });
}

int StringExtensions::ContainsCount(std::string_view value, char symbol) {
  return static_cast<int>(std::count(value.begin(), value.end(), symbol));
}

std::string StringExtensions::Truncate(std::string_view value, int maxLength) {
  // A negative length becomes 0 before the cast, which would otherwise turn it into a huge size.
  size_t length = static_cast<size_t>(std::max(maxLength, 0));
  return std::string(value.size() > length ? value.substr(0, length) : value);
}

std::string StringExtensions::Repeat(std::string_view value, int count) {
  if (count == 1 || value.empty()) return std::string(value);
  if (count <= 0) return {};
  std::string result;
  result.reserve(value.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) result += value;
  return result;
}

std::string StringExtensions::RemoveAllOccurences(std::string_view input,
                                                  const std::vector<std::string>& subStrings) {
  std::string stack;
  std::string popped;
  for (char c : input) {
    // A new match can only end at the character just added, so testing the end of the stack is
    // enough. For "aabb" without "ab" the stack goes a, aa, aab cut to a, then ab cut to nothing.
    stack.push_back(c);
    for (const std::string& sub : subStrings) {
      if (sub.size() > stack.size()) continue;
      popped.clear();
      bool matched = true;
      for (size_t i = sub.size(); i-- > 0;) {
        if (stack.back() != sub[i]) {
          matched = false;
          break;
        }
        popped.push_back(stack.back());
        stack.pop_back();
      }
      // The popped characters are held last first, so they are put back in reverse to restore the
      // stack.
      if (!matched) stack.append(popped.rbegin(), popped.rend());
    }
  }
  return stack;
}

std::string StringExtensions::GetString(std::stack<char>& stack) {
  std::string text(stack.size(), '\0');
  // The top of the stack is the last character, so the text is filled from its end.
  for (size_t i = text.size(); i-- > 0;) {
    text[i] = stack.top();
    stack.pop();
  }
  return text;
}

}  // namespace game
