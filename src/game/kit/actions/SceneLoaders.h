#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/kit/activators/Interact.h"

namespace game {

/// What the next-scene loader does on the last scene of the build.
enum class LastScene { LoadFirst, LoadLast };
constexpr auto EnumNames(LastScene) { return std::array<std::string_view, 2>{"LoadFirst", "LoadLast"}; }

/// Loads the scene after the active one in the build; after the last, the chosen first scene
/// (or the last one again).
class NextSceneLoader : public VexAction {
 public:
  LastScene LastSceneLoadType = LastScene::LoadFirst;
  unsigned FirstSceneIndex = 0;

  void Activate() override;
  static void Describe(engine::Schema<NextSceneLoader>& loader);
};

/// Loads the active scene again.
class ReloadScene : public VexAction {
 public:
  void Activate() override;
  static void Describe(engine::Schema<ReloadScene>& loader) { loader.Base<VexAction>(); }
};

/// Loads a scene by its name.
class LoadSceneByName : public engine::Component {
 public:
  std::string nextSceneName;

  void LoadNextScene() { LoadNextScene(nextSceneName); }
  /// A name that is not in the build loads nothing.
  void LoadNextScene(std::string sceneName);

  static void Describe(engine::Schema<LoadSceneByName>& loader);
};

}  // namespace game
