/*
 * Plays the real content from boot through the exits and checks that the content's scene map,
 * build list and exits agree. A GameRun is one start of the game; successive runs share nothing
 * but the storage, so a later run shows what an earlier one saved. The second test builds each
 * mapped scene without playing it and compares its exits with its neighbours in the map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/content/Assets.h"
#include "engine/content/BuildList.h"
#include "engine/core/Devices.h"
#include "engine/scene/World.h"
#include "game/boot/Boot.h"
#include "game/boot/GameTypes.h"
#include "game/framework/scene/SceneChangeTrigger.h"
#include "game/framework/scene/SceneFeature.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/MemoryStorage.h"
#include "support/WayOn.h"

namespace game {
namespace {

/// One run of the game on the real content over a data folder that outlives it: boots, and
/// hands the shelter service the content's scene map.
class GameRun {
 public:
  // The storage is borrowed and must outlive the run, whereas the preferences are created anew, so
  // each run has to read its state back as a fresh start would.
  explicit GameRun(platform::MemoryStorage& storage) : preferences_(storage) {
    engine::Devices devices;
    devices.storage = &storage;
    devices.preferences = &preferences_;
    booted = Boot(world, assets, devices);
    auto& feature = world.services.Own<SceneFeature>(std::make_unique<SceneFeature>(world));
    feature.Initialize(assets.Load<SceneFeatureConfig>("SceneConfig"));
    world.services.Inject(&feature);
  }

  /// Steps until `done` holds, at most `frames` frames; false when it never did.
  bool StepUntil(const std::function<bool()>& done, int frames = 300) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      world.Step(1.0f / 60);
    }
    // The last step may have met the condition, so it is asked once more. With 300 frames of 1/60
    // s the limit is five seconds of play.
    return done();
  }
  bool Reaches(const std::string& scene) {
    return StepUntil([&] { return world.activeScene().name() == scene; });
  }
  /// Puts the player on an exit's pad and waits for the shelter it leads to once the pad has
  /// filled.
  bool WalksOutTo(const std::string& exit, const std::string& scene) {
    engine::Object* player = world.Find("Player");
    engine::Object* door = world.Find(exit);
    engine::Transform* pad = door != nullptr ? door->transform().Find("Pad") : nullptr;
    // A missing exit gives the same false as one that does not open. Tests that care about the
    // difference look the exit up themselves.
    if (player == nullptr || pad == nullptr) return false;
    player->transform().SetPosition(pad->position());
    // Allows 600 frames, ten seconds of play, because the pad has to fill before the move begins.
    return StepUntil([&] { return world.activeScene().name() == scene; }, 600);
  }

  engine::World world;
  engine::Assets assets{world, SHELTER_CONTENT_DIR};
  bool booted = false;

 private:
  platform::FilePreferences preferences_;
};

TEST(ShelterRoute, TheGameBootsIntoTheShelterItLeftAndTheExitsLeadBothWays) {
  platform::MemoryStorage storage;
  {
    // The block ends the first run before the second starts, so only what reached the storage is
    // carried over.
    GameRun first(storage);
    ASSERT_TRUE(first.booted);
    EXPECT_EQ(first.world.activeScene().name(), "LoadApp");
    ASSERT_TRUE(first.Reaches("FlopHouse1"));
    EXPECT_EQ(first.world.Find("Exit Previous"), nullptr) << "the first shelter has no way back";
    // Waits out all 600 frames, which shows that the exit stays closed and is not merely slow.
    EXPECT_FALSE(first.WalksOutTo("Exit Next", "FlopHouse2")) << "its way on opens once it is bought out";
    ASSERT_TRUE(support::OpenTheWayOn(first.world));
    ASSERT_TRUE(first.WalksOutTo("Exit Next", "FlopHouse2"));
  }
  {
    GameRun second(storage);
    ASSERT_TRUE(second.Reaches("FlopHouse2"));
    EXPECT_EQ(second.world.Find("Exit Next"), nullptr) << "the last shelter has no way on";
    ASSERT_TRUE(second.WalksOutTo("Exit Previous", "FlopHouse1"));
  }
  // Shows that a move back is saved just like a move on.
  GameRun third(storage);
  EXPECT_TRUE(third.Reaches("FlopHouse1"));
}

TEST(ShelterRoute, EveryMappedShelterIsInTheBuildWithExitsExactlyTowardsItsNeighbours) {
  engine::World world;
  // Must come before the scenes are built, since their components are created from the registered
  // types.
  RegisterGameTypes(world);
  engine::Assets assets(world, SHELTER_CONTENT_DIR);
  auto map = assets.Load<SceneFeatureConfig>("SceneConfig");
  auto build = assets.Load<engine::BuildList>("BuildList");
  ASSERT_TRUE(map && build);
  ASSERT_FALSE(build->scenes.empty());
  EXPECT_EQ(build->scenes.front(), SceneFeature::SceneNameOfPath(map->loadAppScene))
      << "a run begins at boot";
  // With fewer than two shelters there would be no neighbours, and the comparison below would
  // prove nothing.
  ASSERT_GE(map->sceneMapping.size(), 2u);

  for (size_t i = 0; i < map->sceneMapping.size(); ++i) {
    std::string name = SceneFeature::SceneNameOfPath(map->sceneMapping[i].ScenePath);
    EXPECT_NE(std::find(build->scenes.begin(), build->scenes.end(), name), build->scenes.end()) << name;
    engine::Scene scene(name, static_cast<int>(i));
    ASSERT_TRUE(assets.BuildScene(scene, false)) << name;
    std::vector<bool> exits;
    for (engine::Transform* root : scene.roots()) {
      std::vector<SceneChangeTrigger*> found;
      root->object().GetComponentsInChildren(found, true);
      for (auto* exit : found) exits.push_back(exit->nextScene);
    }
    // Derived from the place alone. With three shelters the first expects {true}, the middle one
    // {true, false} and the last {false}.
    std::vector<bool> expected;
    if (i + 1 < map->sceneMapping.size()) expected.push_back(true);
    if (i > 0) expected.push_back(false);
    // Sorting puts false before true on both sides, so the order of the exits in the scene does
    // not matter. A doubled exit still fails, as {true, true} differs from {true}.
    std::sort(exits.begin(), exits.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(exits, expected) << name << ": exits lead on (true) or back (false)";
  }
}

}  // namespace
}  // namespace game
