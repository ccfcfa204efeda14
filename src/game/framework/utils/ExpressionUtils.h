#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Texts of expressions that read a member ("config.speed", "Convert(config.speed)"), as
/// developer tools print them.
class ExpressionUtils {
 public:
  /// From the last "." (included) to the end, without a final ")": ".speed".
  static std::string GetBeautifiedExpression(std::string_view expression);
  /// The body when it is a member access; the operand when the body converts a member access
  /// ("Convert(a.b)" or "Convert(a.b, T)"); otherwise none.
  static std::optional<std::string> GetMemberExpression(std::string_view body);
};

}  // namespace game
