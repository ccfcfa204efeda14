#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/boot/GameTypes.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/kit/actions/Spawner.h"
#include "game/meta/crew_speed/BotsSpeedFeature.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/spawning/HoboWithNeeds.h"
#include "platform/device/MemoryStorage.h"
#include "support/TempContent.h"

namespace spawning_test {
namespace {

/// A floor on the navigation mesh, the save store, and a kit spawner of "Hobos/Kitchen Hobo",
/// a walking hobo with a need whose walking layer uses the crew speed.
struct SpecialHoboWorld {
  engine::World world;
  support::TempContent content;
  std::unique_ptr<engine::Assets> assets;
  platform::MemoryStorage storage;
  game::OneObjectSpawner* spawner = nullptr;

  SpecialHoboWorld() {
    game::RegisterGameTypes(world);
    content.Write("Hobos/Kitchen Hobo", {{"object",
                                          {{"name", "Kitchen Hobo"},
                                           {"components",
                                            {{{"type", "NavAgent"}, {"speed", 3}},
                                             {{"type", "BotNavigation"}, {"useSpeedMultiplier", true}},
                                             {{"type", "HoboWithNeeds"}}}}}}});
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.BindLazy<game::JsonSaveFeature, game::ISaveFeature>();
    world.services.BindLazy<game::BotsSpeedFeature, game::IBotsSpeed>();
    engine::Object& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.1f, 0});
    floor.AddComponent<engine::NavSurface>([](engine::NavSurface& surface) {
      surface.size = {20, 0.2f, 20};
    });
    world.GetSystem<engine::NavigationSystem>().Refresh();
    spawner = &world.CreateObject("Spawner").AddComponent<game::OneObjectSpawner>(
        [](game::OneObjectSpawner& made) { made.spawnObject = "Hobos/Kitchen Hobo"; });
  }

  game::HoboWithNeeds* Spawn() {
    game::HoboWithNeeds* made = nullptr;
    auto connection = spawner->AfterSpawn.Add(
        [&](engine::Object* hobo) { made = hobo->GetComponent<game::HoboWithNeeds>(); });
    spawner->Activate();
    spawner->AfterSpawn.Remove(connection);
    return made;
  }
  void Step(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60);
  }
};

TEST(HoboWithNeeds, ASpawnedHoboHasItsServicesAndShowsItsFirstStopOnce) {
  SpecialHoboWorld rig;
  game::HoboWithNeeds* first = rig.Spawn();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().name, "Kitchen Hobo") << "the copy's name is its save key";
  EXPECT_TRUE(first->FirstStopPending());
  rig.world.Step(1.0f / 60);
  auto* walker = first->object().GetComponent<game::BotNavigation>();
  int stays = 0;
  first->OnStay.AddListener([&] { ++stays; });
  walker->GoTo(engine::Vec3(4, 0, 2));
  rig.Step(4);
  EXPECT_EQ(stays, 1);
  EXPECT_FALSE(first->FirstStopPending()) << "saved at the first stop through the injected store";
  // It turned to face the back of the world.
  EXPECT_NEAR(first->transform().forward().z, -1, 1e-3);
  walker->GoTo(engine::Vec3(-3, 0, 2));
  rig.Step(4);
  EXPECT_EQ(stays, 1) << "later arrivals raise only the wired listeners";

  game::HoboWithNeeds* second = rig.Spawn();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->FirstStopPending()) << "a later copy of the same name shows nothing";
}

}  // namespace
}  // namespace spawning_test
