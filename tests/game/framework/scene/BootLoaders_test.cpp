/*
 * Runs the two boot loaders from the LoadApp scene to the shelter they pick. Saved preferences are
 * written first, then entering LoadApp calls the build hook, which creates the loader and perhaps
 * a slider, and frames are stepped until the active scene changes. LoadAppSceneChanger goes by the
 * saved name, SceneLoader by the saved index, and both fall back to FlopHouse1 when the saved
 * place cannot be used.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/framework/scene/LoadAppSceneChanger.h"
#include "game/framework/scene/SceneFlowFixture.h"
#include "game/framework/scene/SceneLoader.h"
#include "support/ExpectLog.h"

namespace game::testing_scene {
namespace {

enum class Loader { ByName, ByMap };

struct BootCase {
  Loader loader;
  const char* savedName;  // nullptr: none saved
  int savedIndex;         // -1: none saved
  bool withSlider;
  const char* arrivesIn;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BootCase. A null
// name is printed as "-", since streaming a null char pointer is undefined.
void PrintTo(const BootCase& boot, std::ostream* out) {
  *out << (boot.loader == Loader::ByName ? "by name" : "by map") << ", saved '"
       << (boot.savedName ? boot.savedName : "-") << "' #" << boot.savedIndex << " -> " << boot.arrivesIn;
}

class BootLoading : public SceneFlowTest, public testing::WithParamInterface<BootCase> {
 protected:
  BootLoading() {
    build = [this](engine::World& w, engine::Scene& scene) {
      // The hook is called for the shelters too; without this check each arrival would create
      // another loader.
      if (scene.name() != "LoadApp") return;
      const BootCase& boot = GetParam();
      // Left empty when the case has no slider, so the loaders are also run without one.
      engine::Handle<engine::Slider> slider;
      if (boot.withSlider) {
        auto& made = w.CreateObject("Load Slider").AddComponent<engine::Slider>();
        made.onValueChanged.AddListener(
            [this, &w](float value) { shown.emplace_back(w.time.frameCount, value); });
        slider = engine::Handle<engine::Slider>(&made);
      }
      engine::Object& loader = w.CreateObject("Loader");
      if (boot.loader == Loader::ByName) {
        loader.AddComponent<LoadAppSceneChanger>([&](LoadAppSceneChanger& c) { c.loadSlider = slider; });
      } else {
        loader.AddComponent<SceneLoader>([&](SceneLoader& c) { c.LoadSlider = slider; });
      }
    };
  }
  // Frame number and value of each slider change, in the order they happened.
  std::vector<std::pair<int64_t, float>> shown;
};

TEST_P(BootLoading, TheSavedShelterLoadsBehindASliderThatFillsBeforeTheSceneIsLetIn) {
  const BootCase& boot = GetParam();
  // A null name or an index of -1 writes nothing, so the key stays absent.
  if (boot.savedName != nullptr) preferences->SetString(SceneFeature::SceneSaveNameKey, boot.savedName);
  if (boot.savedIndex >= 0) preferences->SetInt(SceneFeature::SceneSaveKey, boot.savedIndex);
  Enter("LoadApp");

  int64_t arrivedAt = -1;
  // The limit of 120 frames turns a load that never finishes into a failed assertion instead of an
  // endless loop.
  for (int frame = 0; frame < 120 && arrivedAt < 0; ++frame) {
    Frames(1);
    if (world.activeScene().name() != "LoadApp") arrivedAt = world.time.frameCount;
  }
  ASSERT_GE(arrivedAt, 0) << "never left the boot scene";
  EXPECT_EQ(world.activeScene().name(), boot.arrivesIn);
  if (!boot.withSlider) return;

  // The engine's background load moves 0.3 a frame and waits at 0.9 until it is let in.
  std::vector<float> expected = boot.loader == Loader::ByName ? std::vector<float>{0.3f / 0.324f, 1}
                                                              : std::vector<float>{1 / 3.0f, 2 / 3.0f, 1};
  // By map, progress is divided by 0.9: 0.3, 0.6 and 0.9 give 1/3, 2/3 and 1. By name, 0.3 / 0.324
  // is about 0.926 and 0.6 / 0.324 is already past 1, so the slider is full at its second change.
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(shown[i].second, expected[i], 1e-5f) << i;
  if (boot.loader == Loader::ByName) {
    // At 60 frames a second, 0.3 s is 18 frames.
    EXPECT_GE(shown.front().first, 18) << "the boot loader waits 0.3 s of game time first";
    EXPECT_LT(shown.back().first, arrivedAt) << "the slider is full before the scene is let in";
  }
}

// A saved "Demolished" or "LoadApp" leads to FlopHouse1. The map loader counts from zero and
// ignores the name: index 1 goes to FlopHouse2 although FlopHouse1 is saved, and 9 falls back.
INSTANTIATE_TEST_SUITE_P(SavedPlaces, BootLoading,
                         testing::Values(BootCase{Loader::ByName, nullptr, -1, true, "FlopHouse1"},
                                         BootCase{Loader::ByName, "FlopHouse3", -1, true, "FlopHouse3"},
                                         BootCase{Loader::ByName, "Demolished", -1, false, "FlopHouse1"},
                                         BootCase{Loader::ByName, "LoadApp", -1, false, "FlopHouse1"},
                                         BootCase{Loader::ByName, "", 2, false, "FlopHouse1"},
                                         BootCase{Loader::ByMap, nullptr, -1, false, "FlopHouse1"},
                                         BootCase{Loader::ByMap, "FlopHouse1", 1, true, "FlopHouse2"},
                                         BootCase{Loader::ByMap, nullptr, 9, false, "FlopHouse1"}));

// The mapping points at a scene that cannot be loaded, so the loader warns, naming the last part
// of the path, and stays in Workshop.
TEST_F(SceneFlowTest, TheMapLoaderRefusesASceneOutsideTheBuild) {
  build = [](engine::World& w, engine::Scene& scene) {
    if (scene.name() == "Workshop") w.CreateObject("Loader").AddComponent<SceneLoader>();
  };
  map->sceneMapping = {{"gone", "scenes/Demolished"}};
  Enter("Workshop");
  Frames(10);
  EXPECT_EQ(world.activeScene().name(), "Workshop");
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "Scene does not exist: Demolished"));
}

}  // namespace
}  // namespace game::testing_scene
