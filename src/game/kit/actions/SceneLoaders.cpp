/*
 * Turns an activation or an event call into a scene load, choosing the scene by its place in the
 * world's build list or by its name. The index-based loaders start from the active scene's build
 * index. Each checks the list before loading, so an unusable index or name leaves the current
 * scene running.
 */
#include "game/kit/actions/SceneLoaders.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/kit/activators/KitLog.h"

namespace game {

void NextSceneLoader::Activate() {
  engine::World& here = world();
  const int count = static_cast<int>(here.buildList.size());
  if (count == 0) return;
  const int active = here.activeScene().buildIndex();
  // Clamping makes the last scene its own successor, which is the LoadLast result: with 5 scenes,
  // active 4 gives 5, cut to 4. An active index of -1 gives 0.
  int next = std::clamp(active + 1, 0, count - 1);
  if (LastSceneLoadType == LastScene::LoadFirst && active == count - 1) {
    // FirstSceneIndex is authored freely, so it is capped: 9 of 5 scenes loads 4.
    next = static_cast<int>(std::min<unsigned>(FirstSceneIndex, static_cast<unsigned>(count - 1)));
  }
  here.LoadScene(here.buildList[static_cast<size_t>(next)]);
}

void NextSceneLoader::Describe(engine::Schema<NextSceneLoader>& loader) {
  loader.Base<VexAction>()
      .Field("LastSceneLoadType", &NextSceneLoader::LastSceneLoadType)
      .Field("FirstSceneIndex", &NextSceneLoader::FirstSceneIndex);
}

void ReloadScene::Activate() {
  engine::World& here = world();
  const int active = here.activeScene().buildIndex();
  if (active < 0 || active >= static_cast<int>(here.buildList.size())) return;
  here.LoadScene(here.buildList[static_cast<size_t>(active)]);
}

void LoadSceneByName::LoadNextScene(std::string sceneName) {
  if (sceneName.empty() || world().BuildIndexOf(sceneName) < 0) {
    Print::Log("Cant load scene!");
    return;
  }
  world().LoadScene(sceneName);
}

void LoadSceneByName::Describe(engine::Schema<LoadSceneByName>& loader) {
  loader.Base<engine::Component>()
      .Field("nextSceneName", &LoadSceneByName::nextSceneName)
      .Operation("LoadNextScene", static_cast<void (LoadSceneByName::*)()>(&LoadSceneByName::LoadNextScene))
      .Operation("LoadNextScene",
                 static_cast<void (LoadSceneByName::*)(std::string)>(&LoadSceneByName::LoadNextScene));
}

}  // namespace game
