#pragma once

#include <string_view>

namespace engine {

/// Opens a web page outside the game (privacy policy, store page).
class ILinks {
 public:
  virtual ~ILinks() = default;

  /// Hands `url` to the system; false when it was refused (only http and https are accepted) or
  /// the system could not open it.
  virtual bool Open(std::string_view url) = 0;
};

}  // namespace engine
