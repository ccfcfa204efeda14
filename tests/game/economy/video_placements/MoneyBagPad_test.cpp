/*
 * Tests where a pick-up is placed behind the player, which look a money bag takes for its reward
 * and what a gem price is at a given progress, all in small worlds built in code. MoverRig wires
 * one mover to a player, a pick-up and two probes that count the show and hide events; TestPoint
 * stands for a place and counts how often it was taken. The mover tests shift the player or step
 * the world and then read those counters. The bag and price tests build what they need themselves
 * and share nothing with the rig.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/economy/video_placements/IPlacePoint.h"
#include "game/economy/video_placements/MoveToClosestPointBehind.h"
#include "game/economy/video_placements/PriceCalculator.h"
#include "game/economy/video_placements/RV_ActivatorBySum.h"
#include "game/kit/activators/KitProbe.h"
#include "support/ExpectLog.h"

namespace {

using game::MoveToClosestPointBehind;
using game::MoveToClosestPointBehindConfig;

/// A place for the mover, as the shelter's points are.
class TestPoint : public engine::Component, public game::IPlacePoint {
 public:
  // The tests set these two directly to make a point unusable: the mover must pass over a point
  // that is not free as well as one that is inactive.
  bool isFree = true;
  bool isInactive = false;
  int taken = 0;

  engine::Transform* PlaceTarget() override { return &transform(); }
  bool PlaceIsFree() const override { return isFree; }
  bool PlaceIsInactive() const override { return isInactive; }
  // Counts besides occupying, so a test can still tell that a point was taken after it has been
  // freed again.
  void TakePlace() override {
    isFree = false;
    ++taken;
  }
  void SetFree() override { isFree = true; }

  static void Describe(engine::Schema<TestPoint>& point) { point.Base<engine::Component>(); }
};

/// A player at the origin looking along +z, a mover watching them and a pick-up to place.
struct MoverRig {
  // The mover is made last, because its setup callback reads the player, the pick-up and the show
  // part created above it.
  MoverRig() {
    player = &world.CreateObject("Player");
    pickUp = &world.CreateObject("Bag");
    shows = &world.CreateObject("Shows").AddComponent<kit_test::Probe>();
    hides = &world.CreateObject("Hides").AddComponent<kit_test::Probe>();
    auto& part = world.CreateObject("Look").AddComponent<game::ShowObject>();
    kit_test::Wire(part.OnShowEvent, *shows, "Hit");
    kit_test::Wire(part.OnHideEvent, *hides, "Hit");
    mover = &world.CreateObject("Mover").AddComponent<MoveToClosestPointBehind>(
        [&](MoveToClosestPointBehind& made) {
          made.config = config;
          made.target = &player->transform();
          made.moveAndShowPair.MovableObject = pickUp;
          made.moveAndShowPair.ShowPart = &part;
        });
  }

  // Takes the number in the name from the mover's count before adding, so the first point is
  // "Point 0" and the name matches the index. The filter test relies on this.
  TestPoint& Point(engine::Vec3 at) {
    auto& point =
        world.CreateObject("Point " + std::to_string(mover->points.size())).AddComponent<TestPoint>();
    point.transform().SetPosition(at);
    mover->AddPoint(&point.object());
    return point;
  }

  void Step(double seconds) { kit_test::StepFor(world, seconds); }

  // Declared before the raw pointers, which refer to objects made in this world and are of use
  // only while it lives.
  engine::World world;
  std::shared_ptr<MoveToClosestPointBehindConfig> config = std::make_shared<MoveToClosestPointBehindConfig>();
  engine::Object* player = nullptr;
  engine::Object* pickUp = nullptr;
  kit_test::Probe* shows = nullptr;
  kit_test::Probe* hides = nullptr;
  MoveToClosestPointBehind* mover = nullptr;
};

// Behind the player means negative z here. Of those points -7 is at the limit and refused, -7.2 is
// inactive and -7.5 is occupied, which leaves -8 and -9; the nearer one, -8, wins although it was
// added after -9.
TEST(MoveToClosestPointBehind, ChoosesTheNearestFreePointBehindAndFartherThanTheDistance) {
  MoverRig rig;
  rig.Point({0, 0, 7});                 // ahead
  auto& seven = rig.Point({0, 0, -7});  // behind, but not farther than 7
  auto& far = rig.Point({0, 0, -9});
  auto& near = rig.Point({0, 0, -8});
  auto& taken = rig.Point({0, 0, -7.5f});
  taken.isFree = false;
  auto& off = rig.Point({0, 0, -7.2f});
  off.isInactive = true;

  rig.mover->Show();
  EXPECT_EQ(near.taken, 1);
  EXPECT_FALSE(near.isFree);
  rig.Step(0.9);
  EXPECT_EQ(rig.shows->hits, 0) << "it shows after the delay";
  // Brings the total to 1.1 seconds, past the delay that 0.9 seconds had not yet used up.
  rig.Step(0.2);
  EXPECT_EQ(rig.shows->hits, 1);
  EXPECT_EQ(rig.pickUp->transform().position(), near.transform().position());

  // While the player is near the pick-up it stays; walked far enough away, it moves on to the
  // nearest point behind the player then.
  rig.player->transform().SetPosition({0, 0, -6});
  rig.mover->Show();
  EXPECT_EQ(rig.hides->hits, 0);
  // From z = 4 the pick-up at -8 is 12 away. The point at -7, refused at first, is now 11 away and
  // so far enough, and it beats -8 at 12 and -9 at 13.
  rig.player->transform().SetPosition({0, 0, 4});
  rig.mover->FindNewPoint();
  rig.mover->Show();
  EXPECT_TRUE(near.isFree) << "the old point is freed";
  EXPECT_EQ(rig.hides->hits, 1);
  EXPECT_EQ(seven.taken, 1);
  EXPECT_EQ(far.taken, 0);

  // Locked, nothing shows; without any usable point, it says so.
  rig.mover->isLocked = true;
  rig.mover->Show();
  EXPECT_EQ(rig.hides->hits, 1);
}

TEST(MoveToClosestPointBehind, WithNoPointBehindItShowsNothing) {
  MoverRig rig;
  rig.Point({0, 0, 7});
  rig.mover->Show();
  // Two seconds are well past the show delay, so a count of zero means that nothing was shown, not
  // that it is still to come.
  rig.Step(2);
  EXPECT_EQ(rig.shows->hits, 0);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Info, "No points are behind the target."));
}

// Pieces that are not plain numbers are dropped with a warning and the rest is kept: "3;x;12"
// gives 3 and 12. The empty piece after the last semicolon in "0;1;" warns too, and the leading
// space in " 4" is enough to refuse it.
TEST(MoveToClosestPointBehindConfig, PointIndexesSkipWhatIsNotANumber) {
  struct Case {
    const char* text;
    std::vector<int> indexes;
    bool warned;
  };
  for (const Case& c : {Case{"0;1;2", {0, 1, 2}, false}, Case{"0;1;", {0, 1}, true},
                        Case{"3;x;12", {3, 12}, true}, Case{"", {}, true}, Case{" 4", {}, true}}) {
    // Cleared for each case, so that a warning found below belongs to this text and not to the one
    // before.
    support::ExpectLog::Clear();
    MoveToClosestPointBehindConfig config;
    config.openedPoints = c.text;
    EXPECT_EQ(config.PointsIndexes(), c.indexes) << c.text;
    EXPECT_EQ(support::ExpectLog::Contains(engine::LogLevel::Warning, "is not a point index"), c.warned)
        << c.text;
  }
}

TEST(MoveToClosestPointBehind, FilteredPointsKeepTheListedOnesAndWarnOfTheRest) {
  MoverRig rig;
  for (int i = 0; i < 10; ++i) rig.Point({static_cast<float>(i), 0, -10});
  rig.config->filterPoints = true;
  rig.config->openedPoints = "0;12";
  // The filter is applied in this first step, so the points and the configuration must both be in
  // place before it. Ten points have the indexes 0 to 9, so of "0;12" only 0 can be kept.
  rig.Step(0.02);
  ASSERT_EQ(rig.mover->points.size(), 1u);
  EXPECT_EQ(rig.mover->points[0]->name, "Point 0");
  EXPECT_TRUE(support::ExpectLog::Contains(
      engine::LogLevel::Warning, "SetupPoints: Index 12 is out of bounds (points count: 10). Skipping."));
}

// The look chosen is the one with the highest threshold that the reward reaches: 1200 reaches 0
// and 500 but not 2000, so the middle one shows.
TEST(RV_ActivatorBySum, TheLookFollowsTheRewardAndPayingRaisesTheBonus) {
  engine::World world;
  auto& payouts = world.CreateObject("Payouts").AddComponent<kit_test::Probe>();
  std::vector<game::MoneyBagType*> looks;
  for (int threshold : {0, 500, 2000}) {
    auto& look = world.CreateObject("Look " + std::to_string(threshold)).AddComponent<game::MoneyBagType>();
    look.moneyBagSwitchThreshold = threshold;
    engine::Object& pad = world.CreateObject("Pad " + std::to_string(threshold), &look.transform());
    // Starts switched off, so a pad found active later must have been switched on by the bag.
    pad.SetActive(false);
    look.ActivatorObject = &pad;
    look.rewardText = &pad.AddComponent<engine::WorldText>();
    look.Source = "Bag" + std::to_string(threshold);
    looks.push_back(&look);
  }
  auto& bag = world.CreateObject("Money Bag")
                  .AddComponent<game::RV_ActivatorBySum>([&](game::RV_ActivatorBySum& made) {
                    for (auto* look : looks) made.moneyBagTypes.emplace_back(look);
                    kit_test::Wire(made.OnGiveRewardBonus, payouts, "Number");
                  });
  bag.SetMoneyBonus(1200);
  bag.ShowActivator();
  ASSERT_EQ(bag.currentMoneyBagType.Get(), looks[1]);
  EXPECT_TRUE(looks[1]->ActivatorObject->activeSelf());
  EXPECT_FALSE(looks[2]->ActivatorObject->activeSelf());
  EXPECT_EQ(looks[1]->rewardText->text, "+$1200");

  // -5 is below even the lowest threshold, 0. The payments further down still carry 1200, so a
  // bonus for which no look was found does not reach them.
  bag.SetMoneyBonus(-5);
  bag.UpdateCurrentMoneyBagType();
  EXPECT_EQ(bag.currentMoneyBagType.Get(), looks[1]) << "no look fits: the look stays";
  bag.GiveReward();
  bag.GiveRVReward();
  EXPECT_EQ(payouts.numbers, (std::vector<int>{1200, 1200})) << "the reward of the bag that was shown";
}

// The cases fit a price that starts at 4 and drops by one per full quarter: 24.9 of 100 still
// costs 4, 30 costs 3, 50 costs 2 and 80 costs 1. Values outside the range act like its ends, so
// -5 costs 4 and 500 costs 1, never 0. A maximum of 0 gives a price of 0.
TEST(PriceCalculator, FourToOneGemsByProgress) {
  struct Case {
    float value, max;
    int price;
  };
  for (Case c : {Case{30, 100, 3}, Case{80, 100, 1}, Case{-5, 100, 4}, Case{5, 0, 0}, Case{24.9f, 100, 4},
                 Case{50, 100, 2}, Case{500, 100, 1}})
    EXPECT_EQ(game::PriceCalculator::PriceCalculate(c.value, c.max), c.price) << c.value << "/" << c.max;
  // The table holds floats, so integer arguments need a call of their own.
  EXPECT_EQ(game::PriceCalculator::PriceCalculate(30, 100), 3) << "whole numbers too";
}

}  // namespace
