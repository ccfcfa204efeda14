/*
 * Works on the expression's text alone, without building a tree. One function cuts out the last
 * part for display, the other extracts the whole dotted path. The latter first tests the trimmed
 * body as a member access and only then looks inside a surrounding "Convert(...)", putting the
 * operand through the same test.
 */
#include "game/framework/utils/ExpressionUtils.h"

#include <cctype>

namespace game {
namespace {

bool IsIdentifier(std::string_view text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

/// "a.b.c": identifiers joined by dots, at least one dot.
bool IsMemberAccess(std::string_view text) {
  size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return false;
  size_t start = 0;
  while (true) {
    size_t next = text.find('.', start);
    // An empty piece is no identifier, so "a..b", ".a" and "a." are all rejected.
    if (!IsIdentifier(
            text.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start)))
      return false;
    if (next == std::string_view::npos) return true;
    start = next + 1;
  }
}

}  // namespace

std::string ExpressionUtils::GetBeautifiedExpression(std::string_view expression) {
  size_t dot = expression.rfind('.');
  std::string_view tail = dot == std::string_view::npos ? expression : expression.substr(dot);
  // "Convert(config.speed)" leaves ".speed)" here, and dropping the bracket gives ".speed".
  if (tail.ends_with(')')) tail.remove_suffix(1);
  return std::string(tail);
}

std::optional<std::string> ExpressionUtils::GetMemberExpression(std::string_view body) {
  body = Trim(body);
  if (IsMemberAccess(body)) return std::string(body);
  constexpr std::string_view kConvert = "Convert(";
  if (body.starts_with(kConvert) && body.ends_with(')')) {
    std::string_view operand = body.substr(kConvert.size(), body.size() - kConvert.size() - 1);
    // Cutting at the first comma drops the target type, so "a.b, T" becomes "a.b". Without a
    // comma, find returns npos and substr keeps the whole operand.
    operand = Trim(operand.substr(0, operand.find(',')));
    if (IsMemberAccess(operand)) return std::string(operand);
  }
  return std::nullopt;
}

}  // namespace game
