#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/SceneCamera.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "support/GameFixture.h"

namespace {

/// A fresh player in the first shelter, walking with the stick and paying into its pads.
class BuyPads : public support::GameFixture {
 protected:
  engine::Object& Player() { return Find("Player"); }

  uint64_t Money() {
    auto* money = game::MoneyManager::BaseInstance(*world);
    return money != nullptr ? money->Money() : 0;
  }

  /// Steers the player onto a point of the floor and lets go of the stick there.
  void WalkTo(engine::Vec3 target, double limitSeconds = 10) {
    for (int frame = 0; frame < limitSeconds * 60; ++frame) {
      engine::Vec3 at = Player().transform().position();
      engine::Vec3 way{target.x - at.x, 0, target.z - at.z};
      float distance = glm::length(way);
      if (distance < 0.25f) break;
      // The stick steers relative to the camera, as the player sees the screen.
      engine::Vec3 right = engine::kRight;
      engine::Vec3 forward = engine::kForward;
      if (auto* camera = engine::SceneCamera::Main(*world)) {
        right = camera->transform().right();
        forward = camera->transform().forward();
      }
      right.y = 0;
      forward.y = 0;
      engine::Vec2 stick{glm::dot(way, glm::normalize(right)), glm::dot(way, glm::normalize(forward))};
      Stick(stick / glm::length(stick) * std::min(1.0f, distance + 0.2f));
      StepFrames(1);
    }
    Stick({0, 0});
    StepFrames(2);
  }

  /// Stands on the pad until it is bought, or for `limitSeconds`.
  bool StandOn(const std::string& pad, double limitSeconds = 10) {
    engine::Object& object = Find(pad);
    auto* buy = object.GetComponent<game::BuyController>();
    WalkTo(object.transform().position());
    for (int frame = 0; frame < limitSeconds * 60 && !buy->IsBought(); ++frame) StepFrames(1);
    return buy->IsBought();
  }

  /// Lets the shelter's money stack fill for a while, then walks onto it to collect it.
  void Collect(double waitSeconds) {
    Step(waitSeconds);
    WalkTo(Find("Money Stack").transform().position());
    Step(1);
  }

  bool Active(const std::string& name) {
    engine::Object* found = world->Find(name);
    return found != nullptr && found->activeInHierarchy();
  }
};

TEST_F(BuyPads, AFreshPlayerPaysForTheFirstPadsAndTheNextOnesOpen) {
  BootShipped("FlopHouse1");
  Step(1);
  EXPECT_TRUE(Active("Bench Pad"));
  EXPECT_FALSE(Active("Sleeping Area Pad")) << "pads start hidden until their stage opens";
  EXPECT_FALSE(Active("Bench"));
  EXPECT_EQ(Money(), 0u);
  Collect(8);
  uint64_t before = Money();
  ASSERT_GE(before, 10u) << "the player collects money from the shelter's money stack";

  ASSERT_TRUE(StandOn("Bench Pad"));
  EXPECT_EQ(Money(), before - 10);
  EXPECT_TRUE(Active("Bench")) << "the pad unlocks what it sells";
  EXPECT_FALSE(Active("Bench Pad")) << "and goes away";
  EXPECT_TRUE(Active("Sleeping Area Pad"));
  EXPECT_TRUE(Active("Plant Pad")) << "the optional pad opens with its stage";
  EXPECT_EQ(game::BuyingManager::Instance(*world)->GetNextPrice(), 40);
}

TEST_F(BuyPads, QuittingMidPaymentOrLeavingKeepsTheMoneyAndTheHalfPaidPad) {
  BootShipped("FlopHouse1");
  Collect(24);
  uint64_t start = Money();
  ASSERT_GE(start, 50u);
  ASSERT_TRUE(StandOn("Bench Pad"));
  auto* pad = Find("Sleeping Area Pad").GetComponent<game::BuyController>();
  WalkTo(pad->transform().position());
  // Stand until some but not all of the price is paid.
  for (int frame = 0; frame < 600 && pad->capacity() < 10; ++frame) StepFrames(1);
  Stick({1, 0});
  StepFrames(1);
  uint32_t paid = pad->capacity();
  uint64_t money = Money();
  ASSERT_GT(paid, 0u);
  ASSERT_LT(paid, 40u);
  EXPECT_EQ(money + paid + 10, start) << "every coin is in the balance or in a pad";

  Restart("FlopHouse1");
  Step(1);
  EXPECT_EQ(Money(), money);
  EXPECT_TRUE(Active("Bench")) << "the bought pad is restored";
  EXPECT_FALSE(Active("LOADED_Bench Pad"));
  pad = Find("Sleeping Area Pad").GetComponent<game::BuyController>();
  EXPECT_EQ(pad->capacity(), paid);

  // Off to the second shelter and back: nothing is lost or paid twice.
  WalkTo({4, 0, 11.5}, 15);
  Step(2);
  WalkTo({-4, 0, -11.5}, 15);
  Step(2);
  ASSERT_NE(world->Find("Sleeping Area Pad"), nullptr);
  pad = Find("Sleeping Area Pad").GetComponent<game::BuyController>();
  EXPECT_EQ(pad->capacity(), paid);
  EXPECT_EQ(Money(), money);
  ASSERT_TRUE(StandOn("Sleeping Area Pad"));
  EXPECT_EQ(Money(), money - (40 - paid));
  EXPECT_TRUE(Active("Bed 1"));
}

}  // namespace
