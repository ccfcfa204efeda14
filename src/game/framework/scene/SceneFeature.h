#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/save/ISceneLeaveSignal.h"
#include "game/framework/scene/SceneFeatureConfig.h"

namespace engine {
class IPreferences;
class Scene;
struct SceneLoad;
class World;
}  // namespace engine

namespace game {

class ISceneTransitionAnalytics;

/// The shelter scene service: knows the scene map, moves the player to the next or previous
/// shelter, and tells the rest of the game around a change. `BeforeSceneLoaded` comes while the
/// old shelter is still the active scene (so what is saved then lands in its file);
/// `OnSceneLoaded` follows every scene load, once the new scene's objects exist.
/// The current shelter is kept in two preferences, its place in the map and its scene name.
/// A move is checked in full (the map, the target's path, the build) before anything is stored
/// or raised, so a bad map entry can never leave a saved name that no boot can load.
class SceneFeature : public BaseFeature<SceneFeatureConfig>, public ISceneLeaveSignal {
 public:
  static constexpr std::string_view SceneSaveKey = "SavedSceneIndex";
  static constexpr std::string_view SceneSaveNameKey = "SavedSceneName";

  /// Takes the world at once: the composition root hands over the scene map before anything is
  /// injected, and the scene-loaded notification must be heard from then on.
  explicit SceneFeature(engine::World& world);
  ~SceneFeature() override;
  SceneFeature(const SceneFeature&) = delete;
  SceneFeature& operator=(const SceneFeature&) = delete;

  engine::Signal<> BeforeSceneLoaded;
  engine::Signal<>& BeforeSceneLoadedSignal() override { return BeforeSceneLoaded; }
  engine::Signal<> OnSceneLoaded;

  /// Moves one shelter on or back; false (with a warning) when there is none.
  bool GoToNextFlopHouse() { return LoadSceneByOffset(+1); }
  bool GoToPreviousFlopHouse() { return LoadSceneByOffset(-1); }
  /// Moves to the shelter `offset` places from the active one in the map (0 loads it again).
  /// True when the change has begun; false, with nothing stored or raised, when it cannot.
  bool LoadSceneByOffset(int offset);
  /// Stores the scene's name and replaces the active scene with it. False when the key has no
  /// path or the scene is not in the build.
  bool LoadScene(std::string_view key);
  /// Like `LoadScene` but in the background, and nothing is stored; nullptr when refused.
  std::shared_ptr<engine::SceneLoad> LoadSceneAsync(std::string_view key);

  /// The saved shelter's scene name, or the map's first when the saved place is not in the map;
  /// none when the map is empty.
  std::optional<std::string> GetCurrentFlopHouseName();
  std::optional<std::string> GetSceneNameByKey(std::string_view key) const;
  std::optional<std::string> FindSceneKeyByName(std::string_view name) const;
  bool SceneExists(std::string_view name) const;
  std::string GetLoadAppScenePath() const { return model ? model->loadAppScene : std::string(); }

  /// The scene name a map path stands for: its file name without extension.
  static std::string SceneNameOfPath(std::string_view path);

  void Dispose() override;

  static void Describe(engine::Schema<SceneFeature>& feature);

 protected:
  void OnInitialize() override;

 private:
  /// The scene name for a key when its path is known and the scene is in the build; otherwise
  /// warns and gives none.
  std::optional<std::string> CheckedSceneName(std::string_view key) const;
  void Loaded(engine::Scene& scene);
  void Store(std::string_view key, int index);
  void Store(std::string_view key, std::string_view text);

  engine::World& world_;
  engine::IPreferences* preferences_ = nullptr;
  ISceneTransitionAnalytics* analytics_ = nullptr;
  engine::Connection sceneLoaded_;
  /// Lets the world's notification outlive this feature harmlessly.
  std::shared_ptr<SceneFeature*> self_;
};

}  // namespace game
