/*
 * Checks what a carry accepts, how its items pile up, and how its capacity is changed, saved and
 * restored. Carriers and items come from CarryRig, and the world is stepped wherever sliding,
 * destruction or start-up needs frames. The permanent capacity, a temporary one and the bonus are
 * kept apart, and several tests mix them to show that neither of the latter two leaks into the
 * permanent value. Upgrades also depend on a lock that a new star level opens, and both the
 * capacity and the lock go through the save store.
 */
#include <gtest/gtest.h>

#include "game/economy/carry/CarryRig.h"
#include "game/economy/carry/Carry_Save_Load.h"
#include "game/economy/star_level/LevelFeature.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using economy_test::CarryRig;

engine::Vec3 Local(engine::Object& obj) { return obj.transform().localPosition(); }

TEST(Carry, CapacityGrowsByTheBonusRoundedUp) {
  CarryRig rig;
  Carry& carry = rig.Carrier();
  struct Case {
    int base;
    float bonus;
    int expected;
  };
  // 3 * 1.5 = 4.5 becomes 5 and 3 * 1.1 = 3.3 becomes 4, so even a small bonus gives a whole extra
  // place. A base of 0 stays 0 whatever the bonus.
  for (Case c : {Case{3, 0, 3}, Case{3, 0.5f, 5}, Case{3, 0.1f, 4}, Case{0, 0.5f, 0}}) {
    carry.maxCapacity = c.base;
    carry.BonusCapacityModifier = c.bonus;
    EXPECT_EQ(carry.MaxCapacity(), c.expected) << c.base << " with " << c.bonus;
    EXPECT_EQ(carry.MaxCapacityNoMod(), c.base);
  }
}

TEST(Carry, TheFirstItemFixesTheKindUntilTheCarryEmptiesAndForceAddReplacesTheLoad) {
  CarryRig rig;
  Carry& carry = rig.Carrier();
  rig.Step(0.1);
  int full = 0;
  int empty = 0;
  carry.OnFullCapacity.AddListener([&] { ++full; });
  carry.OnEmpty.AddListener([&] { ++empty; });

  // A handle gives null once its object is destroyed, which the check after the forced add relies
  // on; a plain pointer would dangle there.
  engine::Handle<engine::Object> towel(&rig.Item({rig.towel}));
  EXPECT_TRUE(carry.Add(towel.Get()));
  EXPECT_EQ(carry.CarryingTag->Name(), "Towel");
  engine::Object& ticket = rig.Item({rig.ticket});
  EXPECT_FALSE(carry.Add(&ticket)) << "another kind is refused";
  EXPECT_FALSE(carry.CanGet(&ticket));
  EXPECT_TRUE(carry.CanGet(&ticket, false)) << "the dispenser's test lets another kind through";
  EXPECT_EQ(carry.count(), 1);

  // The last argument forces the add: the load of another kind is cleared first, so the count
  // stays 1 instead of growing to 2.
  EXPECT_TRUE(carry.Add(&ticket, nullptr, true));
  rig.Step(0.1);
  EXPECT_EQ(towel.Get(), nullptr) << "the towel was destroyed to make room";
  EXPECT_EQ(carry.count(), 1);
  EXPECT_EQ(carry.CarryingTag->Name(), "Ticket");
  EXPECT_EQ(empty, 1) << "clearing raises only the empty event";
  EXPECT_EQ(carry.currentArea, "AutoDelete");

  // With the forced ticket these two make three, the rig's default capacity, so the full event
  // comes once, on the second of them.
  carry.Add(&rig.Item({rig.ticket}));
  carry.Add(&rig.Item({rig.ticket}));
  EXPECT_EQ(full, 1);
  EXPECT_FALSE(carry.Add(&rig.Item({rig.ticket}))) << "full";
  // The loop ends on a call that finds the carry already empty. The empty count of 2 below
  // therefore also shows that this extra call raised nothing.
  while (carry.Remove() != nullptr) {
  }
  EXPECT_EQ(empty, 2);
  EXPECT_EQ(carry.CarryingTag, nullptr);
  EXPECT_EQ(carry.LastCarryingTag->Name(), "Ticket") << "the last kind stays for the reports";
  EXPECT_EQ(carry.Remove(), nullptr);
  EXPECT_EQ(empty, 2) << "an empty carry raises nothing";
  EXPECT_TRUE(carry.Add(&rig.Item({rig.towel}))) << "an emptied carry takes any kind";
}

TEST(Carry, ItemsPileByTheirHeightsAndATakenMiddleItemLetsTheTopSlideDown) {
  CarryRig rig;
  Carry& carry = rig.Carrier();
  rig.Step(0.1);
  engine::Object& bottom = rig.Item({rig.towel}, 0.2f);
  // The first tag matches the load, so the item is accepted; the second is what lets RemoveByTag
  // pick it out of the pile later.
  engine::Object& middle = rig.Item({rig.towel, rig.clean}, 0.3f);
  engine::Object& top = rig.Item({rig.towel}, 0.4f);
  for (engine::Object* item : {&bottom, &middle, &top}) carry.Add(item);
  rig.Step(1);
  ConnectController* hand = carry.Handler.Get();
  EXPECT_EQ(top.transform().parent(), &hand->transform()) << "carried items hang under the hand";
  // An item sits at the sum of the heights below it: 0, then 0.2, then 0.2 + 0.3 = 0.5.
  EXPECT_NEAR(Local(bottom).y, 0, 1e-4);
  EXPECT_NEAR(Local(middle).y, 0.2f, 1e-4);
  EXPECT_NEAR(Local(top).y, 0.5f, 1e-4);

  EXPECT_EQ(carry.RemoveByTag({rig.clean}), &middle);
  EXPECT_EQ(middle.transform().parent(), nullptr);
  rig.Step(0.15);
  EXPECT_GT(Local(top).y, 0.2f) << "the top item slides, it does not jump";
  rig.Step(0.3);
  EXPECT_NEAR(Local(top).y, 0.2f, 1e-4);
  // The next free place moves down with the pile: the top item now rests at 0.2 and is 0.4 high.
  EXPECT_NEAR(carry.NextPosition->localPosition().y, 0.6f, 1e-4);
  EXPECT_EQ(carry.RemoveByTag({rig.clean}), nullptr) << "nothing matches any more";
  EXPECT_EQ(carry.RemoveByTag({}), &bottom) << "an empty list takes the bottom item";
  EXPECT_EQ(carry.Remove(), &top);
}

TEST(Carry, ATemporaryCapacityNeverBecomesTheOneToReturnTo) {
  CarryRig rig;
  Carry& carry = rig.Carrier("Worker", 3);
  rig.Step(0.1);
  int changed = 0;
  carry.OnChanged.Add([&] { ++changed; });
  carry.SetTemporaryCapacity(10);
  carry.SetTemporaryCapacity(20);
  EXPECT_EQ(carry.MaxCapacity(), 20);
  carry.ResetTemporaryCapacity();
  EXPECT_EQ(carry.MaxCapacity(), 3) << "back to the permanent capacity, not to the earlier temporary one";
  EXPECT_EQ(carry.defaultMaxCapacity, 3);
  carry.SetTemporaryCapacity(3);
  // The three changes are 3 to 10, 10 to 20, and the reset back to 3.
  EXPECT_EQ(changed, 3) << "setting the capacity it has changes nothing";

  carry.BonusCapacityModifier = 0.5f;
  carry.SetTemporaryCapacity(10);
  carry.ResetTemporaryCapacity();
  // With the bonus the effective capacity after the reset is 5 (3 * 1.5 rounded up). Storing that
  // value instead of the base would apply the bonus again at the next reading.
  EXPECT_EQ(carry.defaultMaxCapacity, 3) << "nor does the bonus";
}

TEST(Carry, UpgradesGrowTheCapacityOncePerStarLevelAndAreSavedAlreadyLocked) {
  CarryRig rig;
  Carry& carry = rig.Carrier("Player", 3);
  auto& saver = carry.object().AddComponent<Carry_Save_Load>();
  rig.world.services.Inject(&saver);
  saver.Load();
  rig.Step(0.1);
  // With this off, the lock set by an upgrade holds until ResetUpgradeability opens it, as the
  // repeated upgrade below needs.
  carry.AutoUpgradeabilityReset = false;

  carry.UpgradeMaxCapacity(2);
  EXPECT_EQ(carry.MaxCapacity(), 5);
  EXPECT_EQ(carry.defaultMaxCapacity, 5);
  EXPECT_FALSE(rig.saves().Load<bool>("CarryPlayerCanUpgrade", true, SaveFileVariant::General))
      << "the save made on the upgrade already forbids the next one";
  EXPECT_EQ(rig.saves().Load<int>("CarryPlayerdefaultMaxCapacity", 0, SaveFileVariant::General), 5);
  carry.UpgradeMaxCapacity(2);
  EXPECT_EQ(carry.defaultMaxCapacity, 5) << "a second upgrade before the next star level does nothing";

  carry.ResetUpgradeability(3);
  carry.UpgradeMaxCapacity(1);
  EXPECT_EQ(carry.defaultMaxCapacity, 6);
  // The last rewarded level is remembered, so a repeated 3 leaves the lock shut and 4 opens it.
  carry.ResetUpgradeability(3);
  EXPECT_FALSE(carry.CanUpgrade) << "level 3 was already rewarded";
  carry.ResetUpgradeability(4);
  EXPECT_TRUE(carry.CanUpgrade);
  EXPECT_EQ(rig.saves().Load<int>("PlayerLastCapacityLevel", 0, SaveFileVariant::General), 4);

  carry.SetTemporaryCapacity(10);
  // The upgrade goes to the permanent value, 6 + 2 = 8, while 10 stays in force until the reset.
  carry.UpgradeMaxCapacity(2);
  EXPECT_EQ(carry.MaxCapacity(), 10) << "a temporary capacity stays in force";
  EXPECT_EQ(carry.defaultMaxCapacity, 8);
  carry.ResetTemporaryCapacity();
  EXPECT_EQ(carry.MaxCapacity(), 8);

  // A later run starts from the saved values.
  Carry& again = rig.Carrier("Player", 3);
  // The new carrier has the same name and so reads the same save keys. It was made with capacity
  // 3, so the 8 can only come from the store.
  auto& reload = again.object().AddComponent<Carry_Save_Load>();
  rig.world.services.Inject(&reload);
  reload.Load();
  rig.Step(0.1);
  EXPECT_EQ(again.MaxCapacity(), 8);
  EXPECT_FALSE(again.CanUpgrade);
}

TEST(Carry, OnlyThePlayersCarryHearsTheStarLevelRise) {
  CarryRig rig;
  LevelFeature levels;
  rig.world.services.Bind<LevelFeature>(&levels);
  Carry& worker = rig.Carrier("Worker");
  Carry& player = rig.Carrier("Player");
  player.isAnalyticsEnabled = true;
  rig.Step(0.05);
  // Both carries are upgraded first so that both are locked; otherwise CanUpgrade could be true
  // without the level event having done anything.
  for (Carry* carry : {&worker, &player}) {
    carry->AutoUpgradeabilityReset = false;
    carry->UpgradeMaxCapacity(1);
  }
  levels.OnLevelUp.Raise(2);
  EXPECT_TRUE(player.CanUpgrade);
  EXPECT_FALSE(worker.CanUpgrade);
  EXPECT_EQ(rig.saves().Load<int>("PlayerLastCapacityLevel", 0, SaveFileVariant::General), 2);
}

TEST(Carry, InterstitialsFollowOnlyRunsOfOrdinaryItems) {
  CarryRig rig;
  Carry& carry = rig.Carrier();
  EXPECT_TRUE(carry.IgnoreInterstitialCarryTypes()) << "nothing carried yet";
  // Item kinds as analytics numbers them: towels 0 ... pandemic hobo 11.
  for (int kind = 0; kind <= 11; ++kind) {
    auto tag = std::make_shared<Tag>("Kind" + std::to_string(kind));
    tag->ItemType = kind;
    // The kind is set directly, because the answer depends on the last kind carried and not on
    // items in hand.
    carry.LastCarryingTag = tag;
    bool special = kind == 4 || kind == 7 || kind == 8 || kind == 9 || kind == 11;
    EXPECT_EQ(carry.IgnoreInterstitialCarryTypes(), !special) << "kind " << kind;
  }
}

}  // namespace
}  // namespace game
