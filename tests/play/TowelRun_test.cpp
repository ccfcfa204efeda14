#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/SceneCamera.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "support/GameFixture.h"

namespace {

/// The first shelter's towel run, played with the stick: fresh towels pile up on the laundry
/// table, the player fetches them and drops them into the basket at the showers.
class TowelRun : public support::GameFixture {
 protected:
  game::Carry& carry() { return *Find("Player").GetComponent<game::Carry>(); }
  game::SpawnAndStack& towels() { return *Find("Towels").GetComponent<game::SpawnAndStack>(); }

  /// Steers towards a point on the floor until the player is there; false when it never gets there.
  bool WalkTo(engine::Vec3 target) {
    engine::Object& player = Find("Player");
    for (int frame = 0; frame < 60 * 20; ++frame) {
      engine::Vec3 at = player.transform().position();
      engine::Vec2 way{target.x - at.x, target.z - at.z};
      float distance = glm::length(way);
      if (distance < 0.25f) {
        Stick({0, 0});
        StepFrames(2);
        return true;
      }
      // The stick steers relative to the camera, as the player sees the floor.
      engine::Vec2 right{1, 0};
      engine::Vec2 ahead{0, 1};
      if (engine::SceneCamera* camera = engine::SceneCamera::Main(*world)) {
        right = glm::normalize(engine::Vec2{camera->transform().right().x, camera->transform().right().z});
        ahead =
            glm::normalize(engine::Vec2{camera->transform().forward().x, camera->transform().forward().z});
      }
      engine::Vec2 stick{glm::dot(way, right), glm::dot(way, ahead)};
      Stick(glm::normalize(stick) * std::min(1.0f, distance + 0.3f));
      StepFrames(1);
    }
    Stick({0, 0});
    engine::Vec3 at = player.transform().position();
    ADD_FAILURE() << "stuck at " << at.x << ", " << at.z << " on the way to " << target.x << ", " << target.z;
    return false;
  }
};

TEST_F(TowelRun, ThePlayerFetchesTowelsFromTheTableAndDropsThemIntoTheBasket) {
  BootShipped("FlopHouse1");
  Step(9);
  EXPECT_NEAR(towels().Count(), 5, 1) << "one towel at once and one every two seconds";

  ASSERT_TRUE(WalkTo({0, 0, 7.8f}));
  ASSERT_TRUE(WalkTo({-3.3f, 0, 8.6f}));
  Step(1);
  EXPECT_EQ(carry().count(), 4) << "as many as the carry holds";
  EXPECT_EQ(carry().CarryingTag->Name(), "Towel");
  int left = towels().Count();

  ASSERT_TRUE(WalkTo({0.5f, 0, 8.8f}));
  Step(1.5);
  EXPECT_TRUE(carry().isEmpty()) << "every towel went into the basket";
  EXPECT_EQ(carry().currentArea, "Shower");
  Step(1);
  EXPECT_EQ(world->FindAll<game::CarryingObject>().size(), static_cast<size_t>(towels().Count()))
      << "the basket keeps no towel and none was lost on the way";

  ASSERT_TRUE(WalkTo({0, 0, 6}));
  EXPECT_GE(towels().Count(), left) << "the table went on filling meanwhile";
}

TEST_F(TowelRun, TowelsOnTheTableOutlastAQuitAndAreNotDoubled) {
  BootShipped("FlopHouse1");
  Step(5);
  int before = towels().Count();
  ASSERT_GT(before, 0);
  Restart("FlopHouse1");
  StepFrames(2);
  EXPECT_EQ(towels().Count(), before + 1) << "the saved towels, and the first of the new run's refills";
  EXPECT_EQ(world->FindAll<game::CarryingObject>().size(), static_cast<size_t>(before + 1));
}

}  // namespace
