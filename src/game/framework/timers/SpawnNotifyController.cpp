/*
 * Keeps at most one live notice per component: the corner panel service makes it, the world
 * destroys it, and a handle links the two steps.
 */
#include "game/framework/timers/SpawnNotifyController.h"

#include "engine/scene/World.h"
#include "game/framework/timers/CornerTimersFeature.h"

namespace game {

void SpawnNotifyController::SpawnNotify() {
  // A notice destroyed elsewhere leaves the handle empty, so a new one can be made.
  if (_notify.Get() != nullptr) return;
  if (_cornerTimersFeature == nullptr) {
    engine::Log::Error("[SpawnNotifyController] No corner panel service for \"{}\"", notifyName);
    return;
  }
  if (engine::Object* made = _cornerTimersFeature->SpawnNotify(notifyName))
    _notify = engine::Handle<engine::Object>(made);
}

void SpawnNotifyController::DestroyNotify() {
  if (engine::Object* notice = _notify.Get()) world().Destroy(*notice);
  _notify = {};
}

}  // namespace game
