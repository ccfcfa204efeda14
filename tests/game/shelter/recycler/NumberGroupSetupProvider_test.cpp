/*
 * Checks how truck orders are split into box colours, paid out on a progress pad and spaced out in
 * time. TruckRig wires a provider to a pad, a timer, an in-memory save store and a manual clock;
 * the tests then drive it through setup, delivery and completion and read the results from
 * listeners, the pad and the saves. Build has to run before the provider is used, and Unlock
 * before Setup, since a locked provider sets up no order. The splitting functions are tested
 * separately, without the rig.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/framework/timers/DateText.h"
#include "game/kit/activators/ActivatorTypes.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/timed/CancelableTimeActivator.h"
#include "game/kit/timed/TimedTypes.h"
#include "game/shelter/recycler/DorvosRandomGenerator.h"
#include "game/shelter/recycler/NumberGroupSetupProvider.h"
#include "platform/device/MemoryStorage.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

// The tests read and write saves under this variant, and it has to be the one the provider uses;
// otherwise a load would only return its default.
constexpr SaveFileVariant kShelter = SaveFileVariant::FlopHouseSpecific;

/// A truck with three box colours priced 30, 40 and 50, its progress pad, its arrival timer,
/// the save store in memory and a clock that stands still until moved.
struct TruckRig {
  // Declared before world, because members are initialised in order and the world's options take
  // this clock. The start lies 20,000 days after the Unix epoch, so times some minutes earlier are
  // still valid dates.
  std::shared_ptr<engine::ManualClock> clock =
      std::make_shared<engine::ManualClock>(engine::kUnixEpochTicks + 20'000 * engine::kTicksPerDay);
  engine::World world{engine::World::Options{7, clock}};
  platform::MemoryStorage storage;
  RewardsValueFeature rewards;
  std::shared_ptr<RecycleOrderConfig> config = std::make_shared<RecycleOrderConfig>();
  NumberGroupSetupProvider* provider = nullptr;
  ProgressActivator* pad = nullptr;
  CancelableTimeActivator* timer = nullptr;

  // Types and services are registered before the scene loads and before Build adds components. The
  // three prices have a mean of 40, which the order test relies on for its box count.
  TruckRig() {
    RegisterActivatorTypes(world.types);
    RegisterTimedTypes(world.types);
    world.types.Add<RecycleOrderConfig>().Add<NumberGroupSetupProvider>();
    world.buildList = {"FlopHouse1"};
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.BindLazy<JsonSaveFeature, ISaveFeature>();
    world.services.Bind<RewardsValueFeature>(&rewards);
    world.LoadScene("FlopHouse1");
    config->trashTypePrices = {30, 40, 50};
  }

  // The pad and the timer are made first because the provider's setup callback stores the timer
  // pointer. Services are injected before the one frame of 1/60 s that lets the components start.
  void Build() {
    engine::Object& truck = world.CreateObject("Truck");
    // The capacity is far above the largest sum delivered here, 1,630, so the pad never fills and
    // its amount can be read as the money earned.
    pad = &truck.AddComponent<ProgressActivator>([](ProgressActivator& made) { made.MaxCapacity = 100'000; });
    timer = &truck.AddComponent<CancelableTimeActivator>();
    provider = &truck.AddComponent<NumberGroupSetupProvider>([&](NumberGroupSetupProvider& made) {
      made.config = config;
      // A group's index is also its trash type and its place in trashTypePrices: Blue is 0 at 30,
      // Green 1 at 40, Red 2 at 50. Reordering one list without the other would change what a box
      // earns.
      made.numberGroups.resize(3);
      made.numberGroups[0].Name = "Blue";
      made.numberGroups[1].Name = "Green";
      made.numberGroups[2].Name = "Red";
      made.orderArrivalTimer = timer;
    });
    world.services.Inject(provider);
    world.Step(1.0f / 60);
  }

  ISaveFeature& saves() { return *world.services.Get<ISaveFeature>(); }

  /// Delivers the current order box by box, each colour as often as the order asks.
  void DeliverOrder(const std::vector<int>& counts) {
    for (size_t colour = 0; colour < counts.size(); ++colour)
      for (int i = 0; i < counts[colour]; ++i)
        provider->AddToActivatorFromTrashType(static_cast<int>(colour));
  }
};

TEST(DorvosRandomGenerator, SplitsByTheTemplateAndSpreadsTheRemainderFromTheFirstNumber) {
  struct Case {
    int sum;
    int count;
    size_t templateIndex;
    std::vector<int> expected;
  };
  // Each expected list has count entries that add up to sum. In the first case the shares of 10
  // are 2.0 and 2.3, cut to 2 and 2; the 6 left over are dealt one at a time from the front, 3 to
  // each, giving 5 and 5.
  const std::vector<Case> cases = {
      {10, 2, 0, {5, 5}},                // 2 and 2, then six units spread over both
      {100, 4, 0, {20, 23, 27, 30}},     // the shares exactly
      {100, 5, 0, {20, 23, 27, 30, 0}},  // the fifth colour gets nothing
      {7, 1, 3, {7}},                    // one colour takes everything
      {3, 6, 2, {1, 1, 1, 0, 0, 0}},     // shares truncate to 0; the remainder goes first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DorvosRandomGenerator::SplitByTemplate(c.sum, c.count, c.templateIndex), c.expected)
        << c.sum << " over " << c.count;
  }
  engine::Random random(3);
  // The expected error is announced before the call that logs it. A sum of 0 has nothing to split,
  // so the result comes back empty instead of as a list of zeros.
  support::ExpectLog::Error("Both Sum and NumbersCount must be greater than zero.");
  EXPECT_FALSE(DorvosRandomGenerator::GenerateRandomNumbersWithPercentages(0, 3, random));
  // The numbers are random, so only the guarantees are checked: no number is below 1 and the total
  // is exact.
  auto atLeastOne = DorvosRandomGenerator::GenerateRandomNumbersWithSum(10, 4, random);
  ASSERT_TRUE(atLeastOne);
  int total = 0;
  for (int n : *atLeastOne) {
    EXPECT_GE(n, 1);
    total += n;
  }
  EXPECT_EQ(total, 10);
}

TEST(NumberGroupSetupProvider, AnOrderFromTheMoneyBagAddsUpToItsTargetExactly) {
  TruckRig rig;
  rig.Build();
  rig.rewards.SetMoneyBagValue(1000);
  rig.provider->Unlock();
  int target = 0;
  rig.provider->AfterSetupWithActualMoney.AddListener([&](int money) { target = money; });
  // The listeners share this vector through copies of the pointer, so it holds the number last
  // announced for each colour, which DeliverOrder then plays back.
  auto counts = std::make_shared<std::vector<int>>(3, 0);
  for (size_t i = 0; i < 3; ++i)
    rig.provider->numberGroups[i].OnNumberChanged.AddListener([counts, i](int n) { (*counts)[i] = n; });

  // A first order left half delivered must not leave its compensation behind.
  rig.provider->Setup();
  rig.provider->AddToActivatorFromTrashType(0);
  // Emptying the pad takes away the money of the one box delivered from the first order, so the
  // amount read later belongs to the second order alone.
  rig.pad->ResetProgress();
  *counts = {0, 0, 0};
  rig.provider->Setup();
  EXPECT_EQ(target, 1600) << "1.6 times a bag of 1,000";
  EXPECT_EQ(rig.provider->BoxesAmount(), 40) << "1,600 over a mean box price of 40";
  EXPECT_EQ((*counts)[0] + (*counts)[1] + (*counts)[2], 40);

  // The prices alone seldom hit the target. Counts of 14, 13 and 13, for example, are worth 420 +
  // 520 + 650 = 1,590, and the compensation has to supply the other 10 over the 40 boxes.
  rig.DeliverOrder(*counts);
  EXPECT_EQ(static_cast<int>(rig.pad->capacity()), 1600)
      << "the compensation makes the delivered boxes worth the target, once per box";
  rig.provider->AddToActivatorFromTrashType(0);
  EXPECT_EQ(static_cast<int>(rig.pad->capacity()), 1630) << "a box past the order earns only its price";
}

TEST(NumberGroupSetupProvider, TheTutorialTruckAndALockedOrAllLockedOrderSetUpNothingMore) {
  TruckRig rig;
  rig.Build();
  // No order has a target of -1, so finding it unchanged after Setup shows that the listener was
  // not called.
  int target = -1;
  rig.provider->AfterSetupWithActualMoney.AddListener([&](int money) { target = money; });
  rig.provider->Setup();
  EXPECT_EQ(target, -1) << "a locked provider sets up no order";

  rig.provider->Unlock();
  // The default passed here is 1, so reading 0 proves that Unlock stored the value; a missing key
  // would give 1.
  EXPECT_EQ(rig.saves().Load<int>(NumberGroupSetupProvider::kUnlockedKey, 1, kShelter), 0);
  rig.provider->SetIsTutorial();
  rig.config->trashTypePrices = {30, 40, 50};
  // 30 times 5 is 150, exactly halfway between two hundreds, so this also pins down that a half
  // rounds up to 200.
  rig.config->BoxesInTutorial = 5;
  rig.provider->Setup();
  EXPECT_EQ(target, 200) << "30 times 5 tutorial boxes, to the nearest hundred";

  rig.provider->SetNotTutorial();
  for (int i = 0; i < 3; ++i) rig.provider->LockByIndex(i);
  // Reset after the tutorial order, so that a target left over from it can't hide a listener call
  // in the all-locked case.
  target = -1;
  support::ExpectLog::Error("every box colour is locked");
  rig.provider->Setup();
  EXPECT_EQ(target, -1);
  // With three groups the valid indices are 0 to 2, so 3 is the first one out of range. It is
  // reported in the log and does not crash.
  support::ExpectLog::Error("Index out of bounds for UnlockByIndex: 3");
  rig.provider->UnlockByIndex(3);
}

TEST(NumberGroupSetupProvider, TrucksWaitLongerPerCompletedOrderAndLoadFromTheLastCompletion) {
  TruckRig rig;
  rig.Build();
  rig.provider->Unlock();
  EXPECT_FLOAT_EQ(rig.provider->GetCalculatedTime(), 0) << "no order completed yet";
  std::vector<float> waits;
  // The timer is the only way the provider shows a wait, so its start event records each wait in
  // seconds.
  rig.timer->onStart.Add([&](float seconds) { waits.push_back(seconds); });
  for (int i = 0; i < 3; ++i) rig.provider->CallOnCompleted();
  EXPECT_EQ(waits, (std::vector<float>{600, 1200, 1800}));
  // The stored count starts at 0 for the first completed order, so three completions leave 2, and
  // the wait is 600 s times the stored count plus one. The default of -1 stands for none
  // completed.
  EXPECT_EQ(rig.saves().Load<int>(NumberGroupSetupProvider::kCompletedKey, -1, kShelter), 2);
  const std::string stored = rig.saves().Load(NumberGroupSetupProvider::kCompletedTimeKey, "", kShelter);
  EXPECT_EQ(stored, DateText::MonthFirstDateTime(rig.clock->LocalNow())) << "kept month first";

  // The wait on load is what remains of the 600 s. After 700 s nothing remains and after 592 s
  // only 8 s, and both give the short wait of 20 s; after 100 s the remaining 500 s are used as
  // they are. The clock stands still, so the time saved and the time read differ by exactly
  // secondsAgo.
  struct Case {
    int completed;
    double secondsAgo;
    float expectedWait;
  };
  // One completed order (stored as 0): 600 s after it. A remaining 8 s counts as none.
  for (const Case& c : {Case{0, 700, 20}, Case{0, 592, 20}, Case{0, 100, 500}}) {
    rig.saves().Save(c.completed, NumberGroupSetupProvider::kCompletedKey, kShelter);
    rig.saves().Save(
        DateText::MonthFirstDateTime(rig.clock->LocalNow() -
                                     static_cast<engine::Ticks>(c.secondsAgo * engine::kTicksPerSecond)),
        NumberGroupSetupProvider::kCompletedTimeKey, kShelter);
    waits.clear();
    rig.provider->OnLoadSetup();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_NEAR(waits[0], c.expectedWait, 0.01) << c.secondsAgo << " s ago";
  }

  // A damaged time is no reason never to send a truck again.
  rig.saves().Save(std::string("yesterday"), NumberGroupSetupProvider::kCompletedTimeKey, kShelter);
  waits.clear();
  rig.provider->OnLoadSetup();
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "unreadable"));
  EXPECT_EQ(waits, (std::vector<float>{20}));
  // Clearing the remaining time removes the stored completion time altogether, so a later load
  // finds no old moment to count from.
  rig.provider->MakeZeroTimeRemaining();
  EXPECT_FALSE(rig.saves().IsKeyPresent(NumberGroupSetupProvider::kCompletedTimeKey, kShelter));
}

}  // namespace
}  // namespace game
