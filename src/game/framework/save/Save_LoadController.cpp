/*
 * Passes save and load requests on to the listed savers. `OnCreated` hooks `Save` to the signal
 * sent before a scene change, and `OnDestroyed` unhooks it. Pause and quit share `DetectQuit`,
 * whose `isQuited` flag is separate from each saver's own, so a saver with both `SaveInManager`
 * and `SaveInQuit` set is saved by both routes.
 */
#include "game/framework/save/Save_LoadController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Services.h"
#include "game/framework/save/ISceneLeaveSignal.h"

namespace game {

void Save_LoadController::Describe(engine::Schema<Save_LoadController>& controller) {
  controller.Base<engine::Component>()
      .Field("save_LoadScripts", &Save_LoadController::save_LoadScripts)
      .Field("OnLoadSaves", &Save_LoadController::OnLoadSaves)
      .Operation("Save", &Save_LoadController::Save)
      .Operation("Load", &Save_LoadController::Load)
      .Operation("DetectQuit", &Save_LoadController::DetectQuit)
      .Service(&Save_LoadController::sceneFeature_);
}

void Save_LoadController::OnCreated() {
  if (sceneFeature_ == nullptr) {
    engine::Log::Warning("[Save_LoadController] No scene flow is bound: '{}' saves only at pause and quit",
                         object().name);
    return;
  }
  beforeSceneLoaded_ = sceneFeature_->BeforeSceneLoadedSignal().AddOwned(engine::Handle<engine::Thing>(this),
                                                                         [this] { Save(); });
}

void Save_LoadController::OnDestroyed() {
  // The handler captures `this`, so it is taken off the signal when the controller goes.
  if (sceneFeature_ != nullptr && beforeSceneLoaded_)
    sceneFeature_->BeforeSceneLoadedSignal().Remove(beforeSceneLoaded_);
  beforeSceneLoaded_ = {};
}

void Save_LoadController::Save() {
  // A copy: a saver's save may not change the list under the walk.
  auto savers = save_LoadScripts;
  for (auto& handle : savers) {
    // The handle is resolved at its turn, so a saver destroyed by an earlier one's save is
    // skipped.
    Save_LoadBase* saver = handle.Get();
    if (saver != nullptr && saver->SaveInManager) saver->Save();
  }
}

void Save_LoadController::Load() {
  std::vector<engine::Handle<Save_LoadBase>> savers;
  for (auto& handle : save_LoadScripts) {
    // Keeps the first listing of each living saver, so list order is also load order.
    if (handle.IsAlive() && std::find(savers.begin(), savers.end(), handle) == savers.end())
      savers.push_back(handle);
  }
  // Compares each pair once, before anything loads, while the handles just checked are still
  // alive. Empty keys are not reported, and a clash only warns: both savers still load.
  for (size_t i = 0; i < savers.size(); ++i) {
    for (size_t j = i + 1; j < savers.size(); ++j) {
      if (!savers[i]->Key.empty() && savers[i]->Key == savers[j]->Key) {
        engine::Log::Warning("[Save_LoadController] '{}' and '{}' both save under the key '{}'",
                             savers[i]->object().name, savers[j]->object().name, savers[i]->Key);
      }
    }
  }
  // Handles, not pointers: one saver's load may destroy another.
  for (auto& handle : savers) {
    Save_LoadBase* saver = handle.Get();
    if (saver != nullptr && saver->LoadInManager) saver->Load();
  }
  // Fires after the last saver has loaded, even when the list is empty, so listeners can rely on
  // restored state.
  OnLoadSaves();
}

// Only pause and quit saves are held back by the flag; a scene change or a direct call to `Save`
// always goes through.
void Save_LoadController::DetectQuit() {
  if (isQuited) return;
  Save();
  isQuited = true;
}

void Save_LoadController::OnApplicationPause(bool paused) {
  if (paused) {
    DetectQuit();
  } else {
    isQuited = false;
  }
}

void Save_LoadController::OnApplicationQuit() { DetectQuit(); }

}  // namespace game
