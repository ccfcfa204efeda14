#pragma once

#include <string>

#include "game/kit/formatting/IApplicationVersion.h"

namespace game {

/// The version this build was made as, for the labels that show it.
class ApplicationVersion : public IApplicationVersion {
 public:
  std::string Version() const override;
};

}  // namespace game
