/*
 * Moves the player through the shelters of the scene map and remembers where they are. A key leads
 * through the map to a path, the path gives a scene name, and the name is checked against the
 * build before loading. LoadSceneByOffset works out the target from the active scene, saves its
 * index, raises BeforeSceneLoaded and leaves the load to LoadScene, which saves the name. Loads
 * reported by the world come back through Loaded as OnSceneLoaded, but only once OnInitialize has
 * subscribed.
 */
#include "game/framework/scene/SceneFeature.h"

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "game/framework/scene/ISceneTransitionAnalytics.h"

namespace game {

// The token holds the address of this feature without owning it; its lifetime, ended in the
// destructor, is what tells the listener whether that address may still be used.
SceneFeature::SceneFeature(engine::World& world)
    : world_(world), self_(std::make_shared<SceneFeature*>(this)) {}

SceneFeature::~SceneFeature() {
  // The world may already have let go of its signals; the listener checks this token instead.
  self_.reset();
}

void SceneFeature::Describe(engine::Schema<SceneFeature>& feature) {
  feature.Base<BaseFeature<SceneFeatureConfig>>()
      .Service(&SceneFeature::preferences_)
      .Service(&SceneFeature::analytics_);
}

void SceneFeature::OnInitialize() {
  engine::Log::Info("[SceneFeature] SceneFeature initialized.");
  if (!model) engine::Log::Error("[SceneFeature] No scene map was given; shelters cannot be changed");
  // A repeated initialization keeps the connection it has, so one scene load is not announced
  // twice.
  if (sceneLoaded_) return;
  std::weak_ptr<SceneFeature*> token = self_;
  sceneLoaded_ = world_.sceneLoaded.Add([token](engine::Scene& scene) {
    if (auto self = token.lock()) (*self)->Loaded(scene);
  });
}

void SceneFeature::Dispose() {
  if (sceneLoaded_) world_.sceneLoaded.Remove(sceneLoaded_);
  // Clearing the connection lets a later OnInitialize subscribe again.
  sceneLoaded_ = {};
}

void SceneFeature::Loaded(engine::Scene& scene) {
  engine::Log::Info("[SceneFeature] Scene loaded: {}, Mode: Single", scene.name());
  OnSceneLoaded.Raise();
}

std::string SceneFeature::SceneNameOfPath(std::string_view path) {
  // Only the last extension is dropped: "Scenes/FlopHouse1.unity" gives "FlopHouse1", and
  // "Scenes/House.v2.unity" gives "House.v2".
  return std::filesystem::path(std::string(path)).stem().string();
}

std::optional<std::string> SceneFeature::GetSceneNameByKey(std::string_view key) const {
  if (!model) return std::nullopt;
  auto path = model->GetScenePathById(key);
  // An entry with an empty path is treated like an unknown key, so callers have a single failure
  // case to handle.
  if (!path || path->empty()) return std::nullopt;
  return SceneNameOfPath(*path);
}

std::optional<std::string> SceneFeature::FindSceneKeyByName(std::string_view name) const {
  if (!model) return std::nullopt;
  for (const auto& entry : model->sceneMapping) {
    // Paths are compared by their scene name, so folders do not matter; if two entries share a
    // file name, the first one wins.
    if (SceneNameOfPath(entry.ScenePath) == name) return entry.SceneID;
  }
  return std::nullopt;
}

bool SceneFeature::SceneExists(std::string_view name) const {
  engine::Log::Info("[SceneFeature] Checking if scene exists: {}", name);
  if (world_.BuildIndexOf(name) >= 0) {
    engine::Log::Info("[SceneFeature] Scene found: {}", name);
    return true;
  }
  engine::Log::Warning("[SceneFeature] Scene not found: {}", name);
  return false;
}

std::optional<std::string> SceneFeature::CheckedSceneName(std::string_view key) const {
  auto name = GetSceneNameByKey(key);
  if (!name) {
    engine::Log::Warning("[SceneFeature] Scene path not found for key: {}", key);
    return std::nullopt;
  }
  if (!SceneExists(*name)) {
    engine::Log::Warning("[SceneFeature] Scene does not exist: {}", *name);
    return std::nullopt;
  }
  return name;
}

// The position in the map is the index that gets saved, so reordering the map changes what a
// stored index means. With three shelters and the second active, index is 1 and an offset of +1
// gives target 2; from there another +1 gives 3, which equals the size and is refused.
bool SceneFeature::LoadSceneByOffset(int offset) {
  std::vector<std::string> keys;
  if (model) {
    for (const auto& entry : model->sceneMapping) keys.push_back(entry.SceneID);
  }
  if (keys.empty()) {
    engine::Log::Warning("[SceneFeature] No scenes available in mapping.");
    return false;
  }
  const std::string current = world_.activeScene().name();
  auto currentKey = FindSceneKeyByName(current);
  // Stays at -1 when the active scene is not in the map, as with a scene started outside it.
  long long index = -1;
  if (currentKey) {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == *currentKey) {
        index = static_cast<long long>(i);
        break;
      }
    }
  }
  engine::Log::Info("[SceneFeature] Current Scene: {}, Index: {}", current, index);
  long long target = index + offset;
  // The index needs its own test: from an unmapped scene, -1 + 1 would give 0 and look like a
  // valid move to the first shelter.
  if (index < 0 || target < 0 || target >= static_cast<long long>(keys.size())) {
    engine::Log::Warning("[SceneFeature] Scene transition not possible.");
    return false;
  }
  const std::string& targetKey = keys[static_cast<size_t>(target)];
  engine::Log::Info("[SceneFeature] Transitioning to scene index: {}", target);
  engine::Log::Info("[SceneFeature] Next Scene: {}", GetSceneNameByKey(targetKey).value_or(""));
  // Everything that can refuse the move is asked before anything is told or stored.
  auto targetName = CheckedSceneName(targetKey);
  if (!targetName) return false;

  if (analytics_ != nullptr) analytics_->LogMissionTransaction(*targetName, current);
  // While listeners of BeforeSceneLoaded run, the saved index already points at the target, but
  // the saved name is written only afterwards, in LoadScene.
  Store(SceneSaveKey, static_cast<int>(target));
  BeforeSceneLoaded.Raise();
  return LoadScene(targetKey);
}

// Called directly, this saves the scene name but neither updates the saved index nor raises
// BeforeSceneLoaded; those two belong to LoadSceneByOffset. The key is checked here again because
// callers may come without having gone through that method.
bool SceneFeature::LoadScene(std::string_view key) {
  engine::Log::Info("[SceneFeature] Starting sync load for scene key: {}", key);
  auto name = CheckedSceneName(key);
  if (!name) return false;
  engine::Log::Info("[Feature][Scene]Loading scene: {}", *name);
  Store(SceneSaveNameKey, *name);
  engine::Log::Info("[SceneFeature] Loading scene: {}", *name);
  return world_.LoadScene(*name);
}

std::shared_ptr<engine::SceneLoad> SceneFeature::LoadSceneAsync(std::string_view key) {
  engine::Log::Info("[SceneFeature] Starting async load for scene key: {}", key);
  auto name = CheckedSceneName(key);
  // Callers must test for nullptr before they touch the load's progress.
  if (!name) return nullptr;
  engine::Log::Info("[Feature][Scene]Loading scene: {}", *name);
  engine::Log::Info("[SceneFeature] Loading scene asynchronously: {}", *name);
  return world_.LoadSceneAsync(*name);
}

// Works from the saved index, not the saved name. A missing preference service or a missing value
// gives -1, which falls through to the first entry, as does an index of 4 in a map of three. An
// index inside the map whose entry has no path gives none instead of falling back to the first.
std::optional<std::string> SceneFeature::GetCurrentFlopHouseName() {
  int index = preferences_ != nullptr ? preferences_->GetInt(SceneSaveKey, -1) : -1;
  engine::Log::Info("[SceneFeature] Saved scene index: {}", index);
  if (!model || model->sceneMapping.empty()) {
    engine::Log::Info("[SceneFeature] Returning default scene: none");
    return std::nullopt;
  }
  const auto& mapping = model->sceneMapping;
  // The sign is tested before the cast, since -1 as size_t would become a huge number.
  if (index >= 0 && static_cast<size_t>(index) < mapping.size()) {
    auto name = GetSceneNameByKey(mapping[static_cast<size_t>(index)].SceneID);
    engine::Log::Info("[SceneFeature] Current Flop House: {}", name.value_or(""));
    return name;
  }
  auto first = GetSceneNameByKey(mapping.front().SceneID);
  engine::Log::Info("[SceneFeature] Returning default scene: {}", first.value_or(""));
  return first;
}

void SceneFeature::Store(std::string_view key, int index) {
  // Without a preference service the move still goes ahead; it is just not remembered.
  if (preferences_ == nullptr) return;
  preferences_->SetInt(key, index);
  preferences_->Save();
}

void SceneFeature::Store(std::string_view key, std::string_view text) {
  if (preferences_ == nullptr) return;
  preferences_->SetString(key, text);
  preferences_->Save();
}

}  // namespace game
