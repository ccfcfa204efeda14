#pragma once

#include <memory>
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// Base of scene components driven by a typed configuration asset.
template <typename TConfig>
class BaseController : public engine::Component {
 public:
  std::shared_ptr<TConfig> config;
  bool Autoconfiguration = false;

  /// Takes `newConfig` when it is a TConfig; otherwise logs and keeps the old one.
  void SetConfig(std::shared_ptr<BaseControllerConfig> newConfig) {
    if (auto typed = std::dynamic_pointer_cast<TConfig>(newConfig)) {
      config = std::move(typed);
      return;
    }
    engine::Log::Error("Invalid config type. Expected {}, got {}", engine::ShortTypeName(typeid(TConfig)),
                       newConfig ? engine::ShortTypeName(typeid(*newConfig)) : std::string("none"));
  }

  /// Loads "Configs/" + the configuration type's name when none is set.
  void TryAutoconfigure() {
    if (config) return;
    if (auto* assets = world().services.template Get<engine::Assets>()) {
      config = assets->template Load<TConfig>("Configs/" + engine::ShortTypeName(typeid(TConfig)));
    }
  }

  static void Describe(engine::Schema<BaseController>& controller) {
    controller.template Base<engine::Component>()
        .Field("config", &BaseController::config)
        .Field("Autoconfiguration", &BaseController::Autoconfiguration);
  }
};

}  // namespace game
