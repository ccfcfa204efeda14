#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/framework/core/BaseController.h"
#include "game/kit/formatting/IApplicationVersion.h"

namespace game {

/// Writes the game's version into a label (the settings panel's corner), after a lead text.
/// Without a label of its own or assigned, it removes itself.
class VersionTextController : public BaseController<BaseControllerConfig> {
 public:
  engine::Handle<engine::Label> text;
  std::string versionText;

  void OnCreated() override;
  static void Describe(engine::Schema<VersionTextController>& controller);

 private:
  IApplicationVersion* version_ = nullptr;
};

}  // namespace game
