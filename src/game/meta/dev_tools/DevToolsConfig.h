#pragma once

#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// The developer tools' switch, off unless the asset turns it on.
class DevToolsConfig : public BaseControllerConfig {
 public:
  bool IsDevToolsEnabled = false;

  static void Describe(engine::Schema<DevToolsConfig>& config) {
    config.Base<BaseControllerConfig>().Field("IsDevToolsEnabled", &DevToolsConfig::IsDevToolsEnabled);
  }
};

}  // namespace game
