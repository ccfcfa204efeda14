#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/buy_pads/BuyingManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "play/Steering.h"

namespace {

/// A fresh player in the first shelter, walking with the stick and paying into its pads.
class BuyPads : public play::Steering {
 protected:
  uint64_t Money() {
    auto* money = game::MoneyManager::BaseInstance(*world);
    return money != nullptr ? money->Money() : 0;
  }

  /// Lets the shelter's money stack fill for a while, then walks onto it to collect it.
  void Collect(double waitSeconds) {
    Step(waitSeconds);
    WalkTo(Find("Money Stack").transform().position());
    Step(1);
  }
};

TEST_F(BuyPads, AFreshPlayerPaysForTheFirstPadsAndTheNextOnesOpen) {
  BootShipped("FlopHouse1");
  Step(1);
  EXPECT_TRUE(Active("Bench Pad"));
  EXPECT_FALSE(Active("Sleeping Area Pad")) << "pads start hidden until their stage opens";
  EXPECT_FALSE(Active("Bench"));
  uint64_t granted = Money();
  Collect(8);
  uint64_t before = Money();
  ASSERT_GT(before, granted) << "the player collects money from the shelter's money stack";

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
