/*
 * Listens for the first scene load after its start, then disconnects and destroys the object it
 * sits on.
 */
#include "game/framework/scene/LoadingUI.h"

#include "engine/scene/World.h"
#include "game/framework/scene/SceneFeature.h"

namespace game {

void LoadingUI::Describe(engine::Schema<LoadingUI>& loading) {
  loading.Base<engine::Component>().Service(&LoadingUI::sceneFeature);
}

void LoadingUI::OnStart() {
  // A connection already held means a repeated start must not subscribe twice.
  if (sceneFeature == nullptr || loaded_) return;
  loaded_ = sceneFeature->OnSceneLoaded.AddOwned(engine::Handle<engine::Thing>(this), [this] {
    sceneFeature->OnSceneLoaded.Remove(loaded_);
    loaded_ = {};
    if (!IsDestroying()) world().Destroy(object());
  });
}

}  // namespace game
