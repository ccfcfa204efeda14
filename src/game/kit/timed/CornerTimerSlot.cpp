/*
 * Keeps the `CornerTimer` handle and the `isTimerSpawned` flag in step, so that `DestroySpawned`
 * removes a card made by `Spawn` and leaves one set in the scene alone.
 */
#include "game/kit/timed/CornerTimerSlot.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/framework/timers/CornerTimersFeature.h"

namespace game {

void CornerTimerSlot::Spawn(CornerTimersFeature* panel, const std::string& owner) {
  // A name of zero or one character counts as unset, and a second start reuses the card already
  // made.
  if (cornerTimerName.size() < 2 || isTimerSpawned || panel == nullptr) return;
  engine::Object* made = panel->SpawnCornerTimer(cornerTimerName);
  if (made == nullptr) return;
  auto* view = made->GetComponent<UI_CornerTimer>();
  if (view == nullptr) {
    engine::Log::Warning("[UI_Timer] Corner timer \"{}\" for {} has no corner-timer view", cornerTimerName,
                         owner);
    // Without a view there is no handle to keep, so the object has to go now or nothing here could
    // remove it later.
    made->world().Destroy(*made);
    return;
  }
  CornerTimer = view;
  isTimerSpawned = true;
}

void CornerTimerSlot::DestroySpawned() {
  if (!isTimerSpawned) return;
  // The card may already be gone; the flag is cleared all the same, so the next `Spawn` can make a
  // new one.
  if (UI_CornerTimer* view = CornerTimer.Get()) view->world().Destroy(view->object());
  CornerTimer = nullptr;
  isTimerSpawned = false;
}

}  // namespace game
