/*
 * Turns the player's contact with the trigger into a delayed shelter change. A contact that passes
 * the player check sets the pending flag, puts up the overlay and starts a task that waits before
 * asking SceneFeature to move. The flag is cleared only when the move is refused, so after an
 * accepted move this exit ignores further contacts.
 */
#include "game/framework/scene/SceneChangeTrigger.h"

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/framework/scene/IOverlayUi.h"
#include "game/framework/scene/IPlayerLocator.h"
#include "game/framework/scene/SceneFeature.h"

namespace game {

void SceneChangeTrigger::Describe(engine::Schema<SceneChangeTrigger>& trigger) {
  trigger.Base<engine::Component>()
      .Field("nextScene", &SceneChangeTrigger::nextScene)
      .Field("delayBeforeSceneChange", &SceneChangeTrigger::delayBeforeSceneChange)
      .Service(&SceneChangeTrigger::sceneFeature)
      .Service(&SceneChangeTrigger::overlayUi)
      .Service(&SceneChangeTrigger::playerLocator)
      .Service(&SceneChangeTrigger::assets);
}

bool SceneChangeTrigger::IsPlayer(engine::Transform& other) {
  if (other.object().layer != world().LayerIndex("PLAYER")) return false;
  // The layer alone decides when no locator is served; otherwise the transform must also be the
  // very one the locator returns, which rules out other objects on that layer.
  if (playerLocator == nullptr) return true;
  return playerLocator->PlayerTransform() == &other;
}

void SceneChangeTrigger::OnTriggerEnter(engine::Transform& other) {
  if (pending_ || !IsPlayer(other)) return;
  // This comes before pending_ is set, so the exit is not blocked and warns again on the next
  // contact.
  if (sceneFeature == nullptr) {
    engine::Log::Warning("[SceneChangeTrigger] No scene feature; the exit at {} leads nowhere", name());
    return;
  }
  pending_ = true;
  PlaceOverlay();
  change_ = ChangeScene();
}

void SceneChangeTrigger::PlaceOverlay() {
  engine::Object* placed = nullptr;
  if (overlayUi != nullptr) {
    placed = overlayUi->PlaceOverlay(kOverlayPath);
  } else if (assets != nullptr) {
    placed = assets->Instantiate(kOverlayPath);
  }
  overlay_ = engine::Handle<engine::Object>(placed);
}

engine::Task SceneChangeTrigger::ChangeScene() {
  co_await engine::GameSeconds(delayBeforeSceneChange);
  bool moving = nextScene ? sceneFeature->GoToNextFlopHouse() : sceneFeature->GoToPreviousFlopHouse();
  if (moving) co_return;  // the overlay goes once the new scene is loaded
  // The handle is resolved only now because the overlay may be missing or may have gone during the
  // wait.
  if (engine::Object* overlay = overlay_.Get()) world().Destroy(*overlay);
  overlay_ = {};
  pending_ = false;
}

}  // namespace game
