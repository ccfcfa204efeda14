#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Number texts of the framework: ordinals and short counts.
class IntegerExtension {
 public:
  /// 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th.
  static std::string DisplayWithSuffix(int num);
  /// A short text: grouped below 10,000, then thousands with "K" and millions with "M"
  /// (12,345 is "12K", 1,234,567 is "1,234K"). `groupSeparator` is the culture's.
  static std::string DisplayShortened(int num, std::string_view groupSeparator = ",");
  static std::string DisplayShortened(int64_t num, std::string_view groupSeparator = ",");
};

}  // namespace game
