#include <gtest/gtest.h>

#include "game/kit/actions/Spawner.h"
#include "game/meta/crew_speed/BotsSpeedFeature.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/spawning/HoboWithNeeds.h"
#include "game/shelter/spawning/SpawnWorld.h"

namespace spawning_test {
namespace {

/// A floor on the navigation mesh, the save store, and a kit spawner of "Hobos/Kitchen Hobo",
/// a walking hobo with a need whose walking layer uses the crew speed.
struct SpecialHoboWorld : SpawnWorld {
  game::OneObjectSpawner* spawner = nullptr;

  SpecialHoboWorld()
      : SpawnWorld([](const support::TempContent& files) {
          WriteHobo(files, "Hobos/Kitchen Hobo", "Kitchen Hobo",
                    {{{"type", "BotNavigation"}, {"useSpeedMultiplier", true}}, {{"type", "HoboWithNeeds"}}});
        }) {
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
};

TEST(HoboWithNeeds, ASpawnedHoboHasItsServicesAndShowsItsFirstStopOnce) {
  SpecialHoboWorld rig;
  game::HoboWithNeeds* first = rig.Spawn();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().name, "Kitchen Hobo") << "the copy's name is its save key";
  EXPECT_TRUE(first->FirstStopPending());
  rig.world.Step(1.0f / 60);
  auto* walker = first->object().GetComponent<game::BotNavigation>();
  // The spawned walking layer got the crew speed too.
  rig.world.services.Get<game::BotsSpeedFeature>()->SetSpeedModifier(2);
  EXPECT_FLOAT_EQ(walker->agent()->speed, 6);
  rig.world.services.Get<game::BotsSpeedFeature>()->SetSpeedModifier(1);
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
