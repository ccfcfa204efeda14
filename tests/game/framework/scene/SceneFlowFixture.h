#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/framework/scene/ISceneTransitionAnalytics.h"
#include "game/framework/scene/SceneFeature.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/MemoryStorage.h"

namespace game::testing_scene {

/// Writes each reported transition into a shared journal.
class JournalAnalytics : public ISceneTransitionAnalytics {
 public:
  explicit JournalAnalytics(std::vector<std::string>& journal) : journal_(journal) {}
  void LogMissionTransaction(std::string_view destination, std::string_view current) override {
    journal_.push_back("analytics " + std::string(current) + "->" + std::string(destination));
  }

 private:
  std::vector<std::string>& journal_;
};

/// A world with a build list of a boot scene and three shelters (and one scene that the map
/// does not know), preferences on a storage in memory, and a scene feature with a three-entry
/// map whose paths are written in different ways. Scenes are built by `build`, when set.
class SceneFlowTest : public testing::Test {
 protected:
  SceneFlowTest() {
    world.buildList = {"LoadApp", "FlopHouse1", "FlopHouse2", "FlopHouse3", "Workshop"};
    world.SetSceneBuilder([this](engine::World& w, engine::Scene& scene) {
      if (build) build(w, scene);
      return true;
    });
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IPreferences>(preferences.get());
    world.services.Bind<ISceneTransitionAnalytics>(&analytics);
    map = std::make_shared<SceneFeatureConfig>();
    map->sceneMapping = {
        {"one", "scenes/FlopHouse1"}, {"two", "shelters/FlopHouse2.scene"}, {"three", "FlopHouse3"}};
    feature = &world.services.Own<SceneFeature>(std::make_unique<SceneFeature>(world));
    feature->Initialize(map);
    world.services.Inject(feature);
  }

  /// Makes `name` the active scene at once.
  void Enter(const std::string& name) { ASSERT_TRUE(world.LoadScene(name)); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1.0f / 60);
  }
  /// A fresh set of preferences read back from the same storage, as the next run sees them.
  platform::FilePreferences Reread() { return platform::FilePreferences(storage); }

  std::vector<std::string> journal;
  platform::MemoryStorage storage;
  std::unique_ptr<platform::FilePreferences> preferences =
      std::make_unique<platform::FilePreferences>(storage);
  JournalAnalytics analytics{journal};
  std::function<void(engine::World&, engine::Scene&)> build;
  engine::World world;
  std::shared_ptr<SceneFeatureConfig> map;
  SceneFeature* feature = nullptr;
};

}  // namespace game::testing_scene
