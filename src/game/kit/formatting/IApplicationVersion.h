#pragma once

#include <string>

namespace game {

/// The version the game was built as ("0.1.0"), bound by the composition root.
class IApplicationVersion {
 public:
  virtual ~IApplicationVersion() = default;
  virtual std::string Version() const = 0;
};

}  // namespace game
