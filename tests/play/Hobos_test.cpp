/*
 * Follows two kinds of hobo in the first shelter: one that wanders, checked by its distance and
 * its animator's speed, and one that passes through, checked by its agent's speed and its
 * disappearance. The speed modifier is set before the wait for an arrival.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/meta/crew_speed/BotsSpeedFeature.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/bots/BotWanderScript.h"
#include "support/GameFixture.h"

namespace {

class Hobos : public support::GameFixture {
 protected:
  template <typename Done>
  bool StepUntil(Done&& done, double seconds) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no step and one met by the final frame still counts.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      StepFrames(1);
    }
    return done();
  }
};

/// The hobos that came in and have not left yet.
std::vector<game::BotNavigation*> Arrivals(engine::World& world) {
  std::vector<game::BotNavigation*> found;
  for (auto* bot : world.FindAll<game::BotNavigation>()) {
    if (bot->goToExit) found.push_back(bot);
  }
  return found;
}

TEST_F(Hobos, AWandererDoesItsRoundsAnimatedAndPassersByLeaveByTheExitAtCrewSpeed) {
  BootShipped("FlopHouse1");
  engine::Object& wanderer = Find("Wanderer");
  auto* wander = wanderer.GetComponent<game::BotWanderScript>();
  ASSERT_NE(wander, nullptr);
  engine::Vec3 start = wanderer.transform().position();
  Step(2);
  EXPECT_TRUE(wander->isWandering);
  EXPECT_GT(glm::length(wanderer.transform().position() - start), 2);
  EXPECT_GT(wanderer.GetComponent<engine::Animator>()->instance()->GetFloat("Speed"), 1);

  // Hobos made by a spawner get the crew multiplier like any other.
  world->services.Get<game::BotsSpeedFeature>()->SetSpeedModifier(2);
  ASSERT_TRUE(StepUntil([&] { return !Arrivals(*world).empty(); }, 14)) << "a hobo comes in";
  game::BotNavigation* passerBy = Arrivals(*world).front();
  EXPECT_FLOAT_EQ(passerBy->agent()->speed, 4.4f);
  // The hobo is destroyed during the wait, so the handle is asked whether it lives; the plain
  // pointer would dangle.
  engine::Handle<engine::Object> leaving(passerBy->object());
  EXPECT_TRUE(StepUntil([&] { return !leaving.IsAlive(); }, 12)) << "and is gone at the exit";
}

}  // namespace
