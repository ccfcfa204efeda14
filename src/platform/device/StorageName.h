#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The rule for names in the data folder, shared by every storage: a plain file name of letters,
/// digits, '.', '_' and '-', not starting with a dot, at most 128 characters. Names that start
/// with a dot are kept for the storage's own temporary files.
class StorageName {
 public:
  /// Empty when `name` is acceptable, else why it is refused.
  static std::string Check(std::string_view name);
};

}  // namespace platform
