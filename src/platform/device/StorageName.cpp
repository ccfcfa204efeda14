/*
 * Tests a name against the rules in turn and returns the reason for the first one it breaks, or an
 * empty string. The path rules come before the character rule, which would refuse any slash
 * anyway, so that a path gets the more telling message.
 */
#include "platform/device/StorageName.h"

#include <fmt/format.h>

namespace platform {

std::string StorageName::Check(std::string_view name) {
  if (name.empty()) return "an empty file name is not allowed";
  if (name.front() == '/') return fmt::format("'{}' is an absolute path", name);
  if (name == ".." || name.starts_with("../") || name.find("/..") != std::string_view::npos) {
    return fmt::format("'{}' leads out of the data folder", name);
  }
  if (name.size() > 128) return fmt::format("'{:.32}...' is longer than 128 characters", name);
  if (name.front() == '.') return fmt::format("'{}' is not a plain file name (starts with a dot)", name);
  // Comparing ASCII ranges keeps the answer independent of the locale.
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                 c == '_' || c == '-';
    if (!plain) return fmt::format("'{}' is not a plain file name", name);
  }
  return {};
}

}  // namespace platform
