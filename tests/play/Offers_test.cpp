/*
 * Plays the shelter's reward offers from the player's side: the fixture steers the player onto a
 * pad, the banner card opens, a tap on a fixed screen position accepts it, and the test checks the
 * reward. Both tests go through the same card, so a pad is reached on foot before its button is
 * tapped, and game time is stepped after each tap for the reward to arrive. The scooter test also
 * depends on how much play time has passed.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/offers/BannerController.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/meta/boosts/SpeedBoostFeature.h"
#include "support/GameFixture.h"
#include "support/Steering.h"

namespace {

class Offers : public support::GameFixture {
 protected:
  /// Walks the player with the stick until it stands within half a metre of `target`.
  void WalkTo(engine::Vec3 target) {
    engine::Transform& player = Find("Player").transform();
    // The stick is worked out afresh each frame because the player moves. After 600 frames, about
    // ten seconds at 60 a second, the walk gives up without failing, so a test that depends on
    // arrival has to check it itself.
    for (int i = 0; i < 600; ++i) {
      engine::Vec2 stick = support::StickToward(*world, player.position(), target, 0.5f);
      if (stick == engine::Vec2(0, 0)) break;
      Stick(stick);
      StepFrames(1);
    }
    Stick({0, 0});
    Step(0.5);
  }

  game::BannerController& View() { return *world->FindFirst<game::BannerController>(true); }
  game::RewardedVideoBannerManager& Banner() {
    return *Find("RV Banner Manager").GetComponent<game::RewardedVideoBannerManager>();
  }
};

TEST_F(Offers, TheMoneyBagPaysForAVideoAndTheGemChestIsAGift) {
  BootShipped("FlopHouse1");
  Step(1);
  ASSERT_TRUE(Banner().RV_BannerUI.IsAlive()) << "the shelter's manager took the run-long view";
  EXPECT_FALSE(View().RV_BannerUI->activeInHierarchy());
  engine::Object& bag = Find("Money Bag").transform().Find("Bag/Pad")->object();
  ASSERT_TRUE(bag.activeInHierarchy());

  uint64_t money = game::MoneyManager::BaseInstance(*world)->balance();
  WalkTo(bag.transform().position());
  // The walk stops at 0.5 m, so 0.7 leaves a little slack for the half second after the stick is
  // released.
  ASSERT_LT(glm::length(Find("Player").transform().position() - bag.transform().position()), 0.7f);
  ASSERT_TRUE(View().RV_BannerUI->activeInHierarchy()) << "walking onto the bag offers it";
  EXPECT_EQ(View().HeaderText->text, "Bag of money!");
  // The video button, at the right of the card's button row.
  Tap({382, 860});
  Step(0.5);
  EXPECT_GT(game::MoneyManager::BaseInstance(*world)->balance(), money);
  EXPECT_FALSE(bag.activeInHierarchy()) << "a taken bag goes until it is shown again";
  EXPECT_FALSE(View().RV_BannerUI->activeInHierarchy());

  engine::Object& chest = Find("Gem Chest").transform().Find("Chest/Pad")->object();
  WalkTo(chest.transform().position());
  ASSERT_TRUE(View().RV_BannerUI->activeInHierarchy());
  EXPECT_TRUE(View().GetFreeButton->object().activeSelf());
  // The free button, in the middle of the row.
  Tap({270, 860});
  Step(0.5);
  // An exact 5 rather than a rise, so this relies on the test starting with no gems.
  EXPECT_EQ(game::CurrencyManager::BaseInstance(*world)->Value(), 5u);
  EXPECT_FALSE(Banner().FreeBuy()) << "the banner is back in its usual mode";
}

TEST_F(Offers, TheScooterGivesARideForAVideoAndIsPutAwayWhileTheRideLasts) {
  BootShipped("FlopHouse1");
  StepPastCover();
  engine::Object& scooter = Find("Scooter").transform().Find("Scooter/Pad")->object();
  // A player who keeps playing: a nudge of the stick now and then keeps the idle guard away.
  auto play = [&](int seconds) {
    // Each pass lasts ten seconds plus six frames, so play(100) makes ten passes and play(30)
    // three more, about 131 s in all, just past the two-minute mark. The opposite nudges roughly
    // cancel out.
    for (int s = 0; s < seconds; s += 10) {
      Stick({0, 0.3f});
      StepFrames(3);
      Stick({0, -0.3f});
      StepFrames(3);
      Stick({0, 0});
      Step(10);
    }
  };
  play(100);
  EXPECT_FALSE(scooter.activeInHierarchy()) << "not in a new player's first steps";
  play(30);
  ASSERT_TRUE(scooter.activeInHierarchy()) << "two minutes in, the scooter turns up behind the player";
  WalkTo(scooter.transform().position());
  ASSERT_TRUE(View().RV_BannerUI->activeInHierarchy());
  EXPECT_EQ(View().HeaderText->text, "Ride the scooter!");
  auto& boost = *world->services.Get<game::SpeedBoostFeature>();
  Tap({382, 860});
  Step(0.5);
  EXPECT_EQ(boost.SpeedBoostType(), 1) << "on the scooter";
  // A 60 s ride less the half second stepped after the tap.
  EXPECT_NEAR(boost.GetRemainingTime(), 59.5f, 0.2f);
  EXPECT_FALSE(scooter.activeInHierarchy()) << "put away while the ride lasts";
  Step(10);
  EXPECT_NEAR(boost.GetRemainingTime(), 49.5f, 0.2f) << "the ride counts down";
}

}  // namespace
