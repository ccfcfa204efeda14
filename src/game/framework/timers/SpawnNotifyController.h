#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/timers/CornerTimersFeature.h"

namespace game {

/// Puts one notice into the corner panel when the scene asks for it, and takes it away again
/// when asked or when this component is disabled.
class SpawnNotifyController : public engine::Component {
 public:
  std::string notifyName;
  CornerTimersFeature* _cornerTimersFeature = nullptr;

  static void Describe(engine::Schema<SpawnNotifyController>& controller) {
    controller.Base<engine::Component>()
        .Field("notifyName", &SpawnNotifyController::notifyName)
        .Service(&SpawnNotifyController::_cornerTimersFeature);
    controller.Operation("SpawnNotify", &SpawnNotifyController::SpawnNotify)
        .Operation("DestroyNotify", &SpawnNotifyController::DestroyNotify);
  }

  /// Creates the notice unless the one made before still exists.
  void SpawnNotify();
  void DestroyNotify();
  void OnDisabled() override { DestroyNotify(); }

  engine::Object* notify() const { return _notify.Get(); }

 private:
  engine::Handle<engine::Object> _notify;
};

}  // namespace game
