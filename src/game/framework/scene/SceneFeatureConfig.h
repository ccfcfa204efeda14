#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// One shelter of the scene map: the key it is known by and the scene's asset path, whose
/// file name without extension is the scene's name.
struct SceneMappingEntry {
  std::string SceneID;
  std::string ScenePath;

  static void Describe(engine::Schema<SceneMappingEntry>& entry) {
    entry.Field("SceneID", &SceneMappingEntry::SceneID).Field("ScenePath", &SceneMappingEntry::ScenePath);
  }
};

/// The scene map: the shelters in the order the exits walk through them, and the boot scene.
/// `SceneSaveKey` is kept with the asset although nothing reads it.
class SceneFeatureConfig : public BaseControllerConfig {
 public:
  std::vector<SceneMappingEntry> sceneMapping;
  std::string loadAppScene;
  std::string SceneSaveKey = "SceneKey213123124";

  /// The path of the first entry with that key; none when no entry has it.
  std::optional<std::string> GetScenePathById(std::string_view id) const {
    for (const auto& entry : sceneMapping) {
      if (entry.SceneID == id) return entry.ScenePath;
    }
    return std::nullopt;
  }

  static void Describe(engine::Schema<SceneFeatureConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("sceneMapping", &SceneFeatureConfig::sceneMapping)
        .Field("loadAppScene", &SceneFeatureConfig::loadAppScene)
        .Field("SceneSaveKey", &SceneFeatureConfig::SceneSaveKey);
  }
};

}  // namespace game
