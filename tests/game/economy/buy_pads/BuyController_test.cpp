/*
 * Exercises single buy pads and the manager that opens them stage by stage, in a Shelter built on
 * in-memory storage. Pads take money in chunks through Add, or are filled at once through the
 * rig's Buy; the purchase itself follows a little later, so the tests step the world before they
 * check it. Its effects are read back from the recorded reports, the star total and the save
 * store. The tests of a return build two Shelters in turn on one storage, so that the second finds
 * what the first saved.
 */
#include <gtest/gtest.h>

#include "game/economy/buy_pads/BuyPadRig.h"
#include "support/ExpectLog.h"

namespace {

using buy_pads_test::Shelter;
using buy_pads_test::Stage;

// The expected values agree with price / (3 * ln price) cut to a whole number: 1000 / (3 * 6.908)
// = 48.25 gives 48, and 100 / (3 * 4.605) = 7.24 gives 7. At price 1 the logarithm is 0, so there
// is no finite quotient and the largest int is expected.
TEST(BuyController, TheChunkGrowsWithTheLogarithmOfThePriceAndIsNeverZero) {
  struct Case {
    uint32_t price;
    int chunk;
  };
  // Prices 1 to 4 would give a chunk of 0 by the formula and never fill.
  for (Case c : {Case{0, 1}, Case{1, 2147483647}, Case{2, 1}, Case{4, 1}, Case{10, 1}, Case{100, 7},
                 Case{1000, 48}, Case{100000, 2895}, Case{1000000, 24127}}) {
    EXPECT_EQ(game::BuyController::SmartChunk(c.price), c.chunk) << "price " << c.price;
  }
}

TEST(BuyController, PaysOneChunkPerStepWhileStandingAndIsBoughtWhenFull) {
  platform::MemoryStorage storage;
  Shelter run(storage);
  auto& pad = run.Pad("Bed Pad", 1000, 0);
  pad.SetConfig(std::make_shared<game::BuyControllerConfig>());
  pad.object().SetActive(true);
  run.Steps(0.02);
  run.SetMoney(5000);
  std::vector<int> added;
  std::vector<double> times;
  pad.onAdd.Add([&] {
    added.push_back(static_cast<int>(pad.capacity()));
    times.push_back(run.world.time.time);
  });
  pad.PlayerOn(nullptr);
  // Ticked on every frame of 1/100 s: a chunk is paid only every 0.06 s of game time.
  for (int ticks = 0; !pad.activated && ticks < 1000; ++ticks) {
    // The argument is not the amount paid: a paying call takes a chunk of 48, and a call that
    // comes too early takes nothing. Twenty waits need about 120 frames, so the limit of 1000 only
    // ends a loop whose pad never fills.
    pad.Add(1);
    run.world.Step(0.01f);
  }
  ASSERT_TRUE(pad.activated);
  ASSERT_EQ(added.size(), 21u) << "20 chunks of 48 and a last one cut to 40";
  EXPECT_EQ(added[0], 48);
  EXPECT_EQ(added[19], 960);
  EXPECT_EQ(added[20], 1000);
  // If each wait were rounded up by one frame, 20 waits would add 0.2 s, far beyond this
  // tolerance.
  EXPECT_NEAR(times[20] - times[0], 20 * 0.06, 0.015) << "one chunk per 0.06 s, without drift";
  EXPECT_EQ(run.Money(), 4000u);
  EXPECT_FALSE(pad.IsBought()) << "the purchase comes 10 ms after the last chunk";
  pad.Add(1);
  EXPECT_EQ(run.Money(), 4000u) << "a full pad takes no more";

  run.Steps(0.1);
  EXPECT_TRUE(pad.IsBought());
  EXPECT_EQ(run.Stars(), 2);
  EXPECT_EQ(run.reports.lines, (std::vector<std::string>{"task room_upgrade 1", "room Bed Pad"}));
  auto* store = run.world.services.Get<game::ISaveFeature>();
  EXPECT_TRUE(store->Load("Bed PadisBuyed", false, game::SaveFileVariant::FlopHouseSpecific));
}

TEST(BuyController, TheBalanceDecidesTheChunk) {
  struct Case {
    uint64_t balance;
    uint32_t price;
    uint32_t paid;
  };
  // A small balance is drained; an empty one pays nothing; a balance beyond 32 bits pays the
  // formula's chunk (not 1); a pad of price 0 fills with an empty balance.
  for (Case c : {Case{30, 1000, 30}, Case{0, 1000, 0}, Case{2147483648ull, 1000, 48},
                 Case{1ull << 40, 1000, 48}, Case{0, 0, 0}}) {
    platform::MemoryStorage storage;
    Shelter run(storage);
    auto& pad = run.Pad("Pad", c.price, 0);
    pad.object().SetActive(true);
    run.SetMoney(c.balance);
    pad.Add(1);
    EXPECT_EQ(pad.capacity(), c.paid) << "balance " << c.balance;
    EXPECT_EQ(run.Money(), c.balance - c.paid);
    EXPECT_EQ(pad.isFull(), c.price == 0);
    // Here the first payment used up the balance, or the price is 0. The 0.1 s outlasts the 0.06 s
    // between chunks, so the wait between chunks cannot be what stops the second payment.
    if (c.balance <= c.paid) {
      run.Steps(0.1);
      pad.Add(1);
      EXPECT_EQ(pad.capacity(), c.paid) << "the pad waits for money";
    }
  }
}

TEST(BuyController, ARestoredPadRunsItsUnlocksOnceHidesAndIsRenamed) {
  platform::MemoryStorage storage;
  {
    Shelter run(storage);
    auto& pad = run.Pad("Sofa Pad", 10, 0);
    pad.object().SetActive(true);
    run.Buy(pad);
    ASSERT_TRUE(pad.IsBought());
  }
  // A new world on the same storage. Its reports start empty, so the lines checked below come from
  // restoring alone and not from the purchase in the block above.
  Shelter run(storage);
  auto& pad = run.Pad("Sofa Pad", 10, 0);
  auto* data = pad.object().GetComponent<game::BuyControllerData>();
  int unlocked = 0;
  int loaded = 0;
  pad.onActivate.Add([&] { ++unlocked; });
  data->OnLoad.calls.clear();
  data->Load();
  data->Load();
  loaded = unlocked;
  EXPECT_EQ(loaded, 1) << "restored at most once";
  EXPECT_EQ(pad.object().name, "LOADED_Sofa Pad");
  EXPECT_FALSE(pad.object().activeSelf());
  // Restoring leaves the pad's own bought state unset; the data component is what tells that it
  // was opened.
  EXPECT_FALSE(pad.IsBought());
  EXPECT_TRUE(data->isOpened());
  EXPECT_EQ(run.reports.lines, (std::vector<std::string>{"room Sofa Pad"}))
      << "reported by its old name only";
  EXPECT_EQ(run.Stars(), 0);
}

TEST(BuyingManager, OpensStageByStagePricesByPositionAndEndsWithNoMoreBuys) {
  platform::MemoryStorage storage;
  Shelter run(storage);
  auto& first = run.Pad("First", 10);
  auto& second = run.Pad("Second", 999);
  auto& side = run.Pad("Side", 999, 0);
  auto& third = run.Pad("Third", 999);
  int onBuy = 0;
  int allBought = 0;
  auto& manager = run.Manager({Stage(first), Stage(second, {&side}), Stage(third)}, {40, 60, 80});
  // The stage opened at start keeps its price; the others count their position after it.
  EXPECT_EQ(first.MaxCapacity, 10u);
  // Positions run through a stage's mandatory pad and then its optional ones: Second, Side and
  // Third stand at 1, 2 and 3 and take 40, 60 and 80.
  EXPECT_EQ(second.MaxCapacity, 40u);
  EXPECT_EQ(side.MaxCapacity, 60u);
  EXPECT_EQ(side.SourceType, game::TransactionSourceType::Optional);
  EXPECT_EQ(third.MaxCapacity, 80u);
  EXPECT_EQ(third._index, 3);
  manager.OnBuy.Add([&] { ++onBuy; });
  manager.OnAllBought.Add([&] { ++allBought; });
  // The count is already 1 with nothing bought, so it reads one more than the number of purchases.
  EXPECT_EQ(manager.buyedCount, 1);
  EXPECT_TRUE(first.object().activeSelf());
  EXPECT_FALSE(second.object().activeSelf());
  EXPECT_EQ(manager.GetNextPrice(), 10);

  run.Buy(first);
  EXPECT_EQ(manager.buyedCount, 2);
  EXPECT_EQ(onBuy, 1);
  EXPECT_TRUE(second.object().activeSelf());
  EXPECT_TRUE(side.object().activeSelf());
  EXPECT_EQ(manager.GetNextPrice(), 40);

  // An optional pad counts a purchase and shows the mandatory pad again, once in the list.
  side.ShowNextAmount = 1;
  run.Buy(side);
  EXPECT_EQ(manager.buyedCount, 3);
  EXPECT_EQ(onBuy, 2);
  EXPECT_EQ(manager.CountOpenedZones(), 1);

  run.Buy(second);
  EXPECT_FALSE(manager.IsAllBought());
  run.Buy(third);
  EXPECT_EQ(allBought, 1);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "No More Buys"));
  EXPECT_FALSE(manager.currentPurchase.has_value());
  EXPECT_EQ(manager.GetNextPrice(), 80) << "with nothing left, rewards keep the last purchase's scale";
  EXPECT_TRUE(manager.IsAllBought());
  manager.ForceBuyNextRoom();  // nothing left to buy
  EXPECT_EQ(run.reports.unlockCounts, (std::vector<int>{1, 2, 3, 4}));
}

TEST(BuyingManager, BeforeOpeningTheNextPriceIsTen) {
  platform::MemoryStorage storage;
  Shelter run(storage);
  auto& only = run.Pad("Only", 50);
  auto& manager = run.Manager({Stage(only)}, {}, false);
  // Before a stage is opened the answer is 10, not the pad's 50. No price list is given, so the
  // pad keeps its own price once opened.
  EXPECT_EQ(manager.GetNextPrice(), 10);
  EXPECT_FALSE(only.object().activeSelf());
  manager.OpenFirstController();
  EXPECT_EQ(manager.GetNextPrice(), 50);
}

TEST(BuyingManager, AReturnRestoresWhatWasBoughtAndPricesAsAFreshRun) {
  platform::MemoryStorage storage;
  int freshCount = 0;
  {
    Shelter run(storage);
    auto& first = run.Pad("First", 10);
    auto& second = run.Pad("Second", 999);
    auto& side = run.Pad("Side", 999);
    auto& third = run.Pad("Third", 999);
    auto& manager = run.Manager({Stage(first), Stage(second, {&side}), Stage(third)}, {40, 60, 80});
    run.Buy(first);
    run.SetMoney(20);
    second.Add(1);  // half paid
    // At price 40 the chunk is 40 / (3 * 3.689) = 3.6, cut to 3, so one call pays 3 although 20 is
    // at hand.
    ASSERT_EQ(second.capacity(), 3u);
    run.Buy(side);
    freshCount = manager.buyedCount;
  }
  Shelter run(storage);
  auto& first = run.Pad("First", 10);
  auto& second = run.Pad("Second", 999);
  auto& side = run.Pad("Side", 999);
  auto& third = run.Pad("Third", 999);
  int sideUnlocks = 0;
  // Subscribed before the manager is made, because the restore happens while the manager opens its
  // stages.
  side.onActivate.Add([&] { ++sideUnlocks; });
  auto& manager = run.Manager({Stage(first), Stage(second, {&side}), Stage(third)}, {40, 60, 80});
  EXPECT_EQ(first.object().name, "LOADED_First");
  EXPECT_EQ(side.object().name, "LOADED_Side");
  EXPECT_EQ(sideUnlocks, 1) << "the open stage's bought optional pad is restored once";
  EXPECT_FALSE(side.object().activeSelf()) << "and not offered again";
  EXPECT_TRUE(second.object().activeSelf());
  // In a fresh run the pad opened at start keeps its own price. Second is the one opened at start
  // here, and must still get 40 from the list instead of its own 999.
  EXPECT_EQ(second.MaxCapacity, 40u) << "the open pad keeps its place in the price list";
  EXPECT_EQ(second.capacity(), 3u) << "what was paid into it is kept";
  EXPECT_EQ(third.MaxCapacity, 80u);
  EXPECT_EQ(manager.buyedCount, freshCount);
  EXPECT_EQ(manager.GetNextPrice(), 40);
}

}  // namespace
