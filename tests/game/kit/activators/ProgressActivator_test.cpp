/*
 * Checks pads that count up to a maximum and then fire, the ways that count is filled, configured,
 * saved and restored, and a paid activator that charges a purse and grows its cost. Filling a pad
 * only schedules the firing, so a test has to step the world after the last addition before it
 * reads the probe. The probe's seen list tells for whom the pad fired. The save and purse tests
 * bind their services to the world before they add the component that uses them. PaidActivator,
 * unlike the pads, fires within the Activate call itself.
 */
#include <gtest/gtest.h>

#include "game/framework/save/JsonSaveFeature.h"
#include "platform/device/MemoryStorage.h"

#include <limits>

#include "game/kit/activators/AsyncProgressActivator.h"
#include "game/kit/activators/DirectedProgressActivator.h"
#include "game/kit/activators/IStatSource.h"
#include "game/kit/activators/KitProbe.h"
#include "game/kit/activators/PaidActivator.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/activators/Save_LoadPrgressActivator.h"
#include "support/ExpectLog.h"

namespace {

using game::ProgressActivator;
using kit_test::Probe;
using kit_test::StepFor;
using kit_test::Wire;

/// A pad wired to a probe, with a player object to tick it.
struct Pad {
  // The pointers below refer to objects living in this world, so they are valid only as long as
  // the Pad is.
  engine::World world;
  Probe* probe;
  engine::Object* player;
  ProgressActivator* pad;

  explicit Pad(uint32_t max, bool autoReset = false) {
    probe = &world.CreateObject("target").AddComponent<Probe>();
    player = &world.CreateObject("player");
    pad = &world.CreateObject("pad").AddComponent<ProgressActivator>([&](ProgressActivator& made) {
      made.MaxCapacity = max;
      made.AutoReset = autoReset;
      // HitWith, unlike Hit, records the transform handed over by the firing, which lets tests
      // check who filled the pad.
      Wire(made.interact.activate, *probe, "HitWith");
    });
  }
};

/// Ticks the pad on every physics step, as a stay zone does.
class Ticker : public engine::Component {
 public:
  // Assigned after creation and set to null to stop the ticking; PhysicsStep tests it first
  // because it is empty until then.
  engine::Handle<ProgressActivator> pad;
  void PhysicsStep(float) {
    if (pad) pad->Add(&transform());
  }
  static void Describe(engine::Schema<Ticker>& ticker) { ticker.Base<engine::Component>(); }
};

TEST(ProgressActivator, TickedEveryStepFiresOnceForTheFillerAfterTheCallThatFilledIt) {
  // Both modes share the steps up to the firing and differ only in what is left behind afterwards.
  for (bool autoReset : {false, true}) {
    Pad rig(5, autoReset);
    int fired = 0;
    rig.pad->onActivate.Add([&] { ++fired; });
    auto& ticker = rig.player->AddComponent<Ticker>();
    // From here each physics step adds 1. The loop below stops right after the fifth tick, when
    // the pad is full but its firing is still waiting.
    ticker.pad = rig.pad;
    while (rig.pad->capacity() < 5) rig.world.Step(0.02f);
    EXPECT_EQ(rig.probe->hits, 0) << "the firing waits for real time to pass";
    EXPECT_TRUE(rig.pad->activated);
    rig.world.Step(0.02f);  // its physics step ticks once more before the firing resumes
    // Without this the ticks would go on during the last wait, and neither the 6 nor the 0
    // expected below would hold.
    ticker.pad = nullptr;
    StepFor(rig.world, 0.1);
    ASSERT_EQ(rig.probe->hits, 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(rig.probe->seen[0].Get(), &rig.player->transform());
    if (autoReset) {
      // The automatic reset comes after the firing, so it also wipes the extra tick: the count
      // goes 5, 6, 0.
      EXPECT_EQ(rig.pad->capacity(), 0u);
      EXPECT_FALSE(rig.pad->activated);
    } else {
      EXPECT_EQ(rig.pad->capacity(), 6u) << "ticks during the wait still count";
      EXPECT_TRUE(rig.pad->activated) << "stays full until reset";
    }
  }
}

TEST(ProgressActivator, CountsAndLimitsOfTheCount) {
  Pad rig(10);
  rig.pad->SetCapacity(10);
  StepFor(rig.world, 0.1);
  EXPECT_EQ(rig.probe->hits, 0) << "setting the count never fires";
  EXPECT_EQ(rig.pad->residue(), 0);

  rig.pad->SetCapacity(3);
  // 3 - 7 is -4, which as an unsigned 32-bit count would wrap to 4294967292. That is far above the
  // maximum of 10, so a wrapped count would look full and could fire.
  rig.pad->Add(-7);
  EXPECT_EQ(rig.pad->capacity(), 0u) << "a large negative amount stops at 0 instead of wrapping";
  EXPECT_EQ(rig.pad->residue(), 10);
  StepFor(rig.world, 0.1);
  EXPECT_EQ(rig.probe->hits, 0);

  // The plain difference would be 10 - 14 = -4; the residue is held at 0.
  rig.pad->SetCapacity(14);
  EXPECT_EQ(rig.pad->residue(), 0) << "an overfull pad owes nothing";

  Pad empty(0);
  // Adding 0 leaves the count at 0, which already meets the maximum of 0. The fullness test
  // therefore runs on the addition itself, not on a change of the count.
  empty.pad->Add(0);
  StepFor(empty.world, 0.1);
  EXPECT_EQ(empty.probe->hits, 1) << "a pad of maximum 0 fires at the first addition";
}

TEST(ProgressActivator, AmountsReachTheAuthoredListAndResetMakesItFireAgain) {
  Pad rig(2);
  auto& numbers = rig.world.CreateObject("numbers").AddComponent<Probe>();
  Wire(rig.pad->OnAdd, numbers, "Number");
  rig.pad->Add(2);
  StepFor(rig.world, 0.1);
  EXPECT_EQ(rig.probe->hits, 1);
  EXPECT_EQ(rig.probe->seen[0].Get(), &rig.pad->transform()) << "an amount fills for the pad itself";
  // The count goes from 2 to 3 while the pad is still marked activated, so no second firing is
  // scheduled.
  rig.pad->Add(1);
  StepFor(rig.world, 0.1);
  EXPECT_EQ(rig.probe->hits, 1);
  // The reset clears both the count and the activated mark, so the two single ticks that follow
  // can fill the maximum of 2 again.
  rig.pad->ResetProgress();
  rig.pad->Add(&rig.player->transform());
  rig.pad->Add(&rig.player->transform());
  StepFor(rig.world, 0.1);
  EXPECT_EQ(rig.probe->hits, 2);
  // The list hears the amount of each addition: 2, then 1 on the full pad, then 1 for each tick by
  // transform. The reset itself reports nothing.
  EXPECT_EQ(numbers.numbers, (std::vector<int>{2, 1, 1, 1}));
}

// A stat source that knows only the stat "Items" and answers 0 for other names, so a pad asking
// for the wrong name would add nothing.
class FakeStats : public engine::Component, public game::IStatSource {
 public:
  float value = 0;
  int reads = 0;
  float GetStat(std::string_view name) const override {
    ++const_cast<FakeStats*>(this)->reads;
    return name == "Items" ? value : 0;
  }
  static void Describe(engine::Schema<FakeStats>& stats) { stats.Base<engine::Component>(); }
};

TEST(ProgressActivator, AddFromStatAddsTheWholePartOfTheStatAndNothingWithoutStats) {
  struct Case {
    float stat;
    uint32_t adds;
  };
  // The fraction is dropped, so 2.7 adds 2. The case of -3 starts from a count of 0 and shows that
  // a negative stat neither lowers the count nor wraps it.
  for (Case c : {Case{2.7f, 2}, Case{1.0f, 1}, Case{0.0f, 0}, Case{-3.0f, 0}}) {
    Pad rig(100);
    rig.pad->StatName = "Items";
    rig.player->AddComponent<FakeStats>().value = c.stat;
    rig.pad->AddFromStat(&rig.player->transform());
    EXPECT_EQ(rig.pad->capacity(), c.adds) << "stat " << c.stat;
  }
  Pad rig(100);
  rig.pad->StatName = "Items";
  // The player has no stat source in this rig, and the next call has no object at all; both must
  // leave the count alone.
  rig.pad->AddFromStat(&rig.player->transform());
  rig.pad->AddFromStat(nullptr);
  EXPECT_EQ(rig.pad->capacity(), 0u);
}

TEST(AsyncProgressActivator, EachObjectFillsItsOwnCount) {
  engine::World world;
  auto& probe = world.CreateObject("target").AddComponent<Probe>();
  auto& pad = world.CreateObject("pad").AddComponent<game::AsyncProgressActivator>([&](auto& made) {
    made.MaxCapacity = 3;
    Wire(made.interact.activate, probe, "HitWith");
  });
  engine::Transform* a = &world.CreateObject("a").transform();
  engine::Transform* b = &world.CreateObject("b").transform();
  // Asking about an object that has never added anything must answer no.
  EXPECT_FALSE(pad.isFull(a));
  // The additions alternate, so a count shared by both would reach 3 at the second addition for a.
  // With separate counts each object fills on its own third addition, a just before b, which gives
  // the order of the seen list.
  for (int i = 0; i < 3; ++i) {
    pad.Add(a);
    pad.Add(b);
  }
  StepFor(world, 0.1);
  ASSERT_EQ(probe.hits, 2);
  EXPECT_EQ(probe.seen[0].Get(), a);
  EXPECT_EQ(probe.seen[1].Get(), b);
}

TEST(DirectedProgressActivator, TakesItsMaximumFromTheConfigurationAndFiresAfterTheLongerWait) {
  engine::World world;
  auto& probe = world.CreateObject("target").AddComponent<Probe>();
  auto config = std::make_shared<game::ProgressActivatorConfig>();
  config->Capacity = 2;
  auto& pad = world.CreateObject("pad").AddComponent<game::DirectedProgressActivator>([&](auto& made) {
    // Deliberately different from the configured 2, so the check after the first step shows which
    // value won.
    made.MaxCapacity = 9;
    made.config = config;
    Wire(made.Action, probe, "HitWith");
  });
  engine::Transform* player = &world.CreateObject("player").transform();
  // The configured maximum is looked for only after one step, so the additions come after it and
  // are measured against 2.
  world.Step(0.02f);
  EXPECT_EQ(pad.MaxCapacity, 2u);
  pad.Add(player);
  pad.Add(player);
  // 0.06 seconds must be too short and 0.16 in total long enough, which places the wait between
  // the two.
  StepFor(world, 0.06);
  EXPECT_EQ(probe.hits, 0);
  StepFor(world, 0.1);
  EXPECT_EQ(probe.hits, 1);

  auto& unconfigured = world.CreateObject("pad2").AddComponent<game::DirectedProgressActivator>(
      [](auto& made) { made.MaxCapacity = 9; });
  world.Step(0.02f);
  EXPECT_EQ(unconfigured.MaxCapacity, 9u);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "Config is not found in activator"));
}

TEST(Save_LoadPrgressActivator, RestoresWhatIsStoredAndKeepsTheAuthoredValueForWhatIsUnreadable) {
  // One device for two runs: the shelter's save file lives in this storage.
  platform::MemoryStorage storage;
  // Binds what the save feature needs before the feature itself is first asked for. Both runs bind
  // the same storage, and that is all they share.
  auto withStore = [&storage](engine::World& world) {
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.BindLazy<game::JsonSaveFeature, game::ISaveFeature>();
  };
  constexpr auto kShelter = game::SaveFileVariant::FlopHouseSpecific;
  {
    // The inner scope ends the first world before the second begins, so values can reach the
    // second run only through the storage.
    Pad rig(8);
    withStore(rig.world);
    auto& saver = rig.pad->object().AddComponent<game::Save_LoadPrgressActivator>([](auto& made) {
      made.Key = "pad";
      made.SaveCurrentCapacity = true;
    });
    // Raises the maximum above the authored 8, so a restored 12 cannot be confused with the value
    // the second pad starts with.
    rig.pad->SetMaxCapacity(12);
    rig.pad->Add(5);
    saver.Save();
    auto& store = *rig.world.services.Get<game::ISaveFeature>();
    // The maximum is stored under the key itself and the count under the key with CurrCap
    // appended, here "pad" and "padCurrCap".
    EXPECT_EQ(store.Load<int>("pad", 0, kShelter), 12);
    EXPECT_EQ(store.Load<int>("padCurrCap", 0, kShelter), 5);
  }

  Pad restarted(8);
  withStore(restarted.world);
  auto& saver = restarted.pad->object().AddComponent<game::Save_LoadPrgressActivator>(
      [](auto& made) { made.Key = "pad"; });
  saver.Load();
  EXPECT_EQ(restarted.pad->MaxCapacity, 12u);
  EXPECT_EQ(restarted.pad->capacity(), 5u);

  auto& store = *restarted.world.services.Get<game::ISaveFeature>();
  // Puts text where a whole number is expected, under the same key and variant that the saver
  // reads.
  store.Save(std::string("twelve"), "pad", kShelter);
  store.DeleteKey("padCurrCap", kShelter);
  // Both values now differ from the 12 and 5 loaded before, so a Load that touched them would be
  // noticed.
  restarted.pad->MaxCapacity = 8;
  restarted.pad->SetCapacity(2);
  saver.Load();
  EXPECT_EQ(restarted.pad->MaxCapacity, 8u) << "an unreadable maximum keeps the authored one";
  EXPECT_EQ(restarted.pad->capacity(), 2u) << "no stored count leaves the count alone";
}

class Wallet : public game::ISoftMoneyPurse {
 public:
  uint64_t balance = 0;
  std::vector<uint64_t> charged;
  bool Buy(uint64_t price) override {
    // The comparison comes before the subtraction because an unsigned balance would wrap below 0.
    // A refusal changes neither the balance nor the list of charges.
    if (price > balance) return false;
    balance -= price;
    charged.push_back(price);
    return true;
  }
};

TEST(PaidActivator, ChargesTheWholeCostThenGrowsItWithinRange) {
  struct Case {
    game::IncreaseType type;
    float increase;
    uint64_t cost;
    uint64_t grown;
  };
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  // Fractions are dropped: 100 + 25.9 gives 125. A result below 0 stops at 0, as for 100 - 250,
  // and one above the 64-bit range stops at its maximum, as for kMax - 3 + 10. The case of five
  // thousand million exceeds 32 bits, so a narrower cost anywhere on the way would show.
  const Case cases[] = {
      {game::IncreaseType::Multyply, 1.5f, 100, 150},
      {game::IncreaseType::Add, 25.9f, 100, 125},
      {game::IncreaseType::Add, -250.0f, 100, 0},
      {game::IncreaseType::None, 3.0f, 100, 100},
      {game::IncreaseType::Multyply, 2.0f, 5'000'000'000ull, 10'000'000'000ull},
      {game::IncreaseType::Add, 10.0f, kMax - 3, kMax},
      {game::IncreaseType::Multyply, 4.0f, kMax / 2, kMax},
  };
  for (const Case& c : cases) {
    engine::World world;
    Wallet wallet;
    // The largest possible balance means no case is refused, not even the cost of kMax - 3.
    wallet.balance = kMax;
    world.services.Bind<Wallet, game::ISoftMoneyPurse>(&wallet);
    auto& probe = world.CreateObject("target").AddComponent<Probe>();
    auto& label = world.CreateObject("label").AddComponent<engine::Label>();
    auto& paid = world.CreateObject("paid").AddComponent<game::PaidActivator>([&](auto& made) {
      made.increaseType = c.type;
      made.increaseValue = c.increase;
      made.costText = &label;
      Wire(made.interact.activate, probe, "Hit");
    });
    paid.SetCost(c.cost);
    // Charges the cost as it stands and grows it afterwards, so the purse sees 100 where the cost
    // and the label then show 150.
    paid.Activate();
    ASSERT_EQ(wallet.charged.size(), 1u);
    EXPECT_EQ(wallet.charged[0], c.cost) << "the full 64-bit cost is charged";
    EXPECT_EQ(paid.cost(), c.grown) << c.cost << " grown by " << c.increase;
    EXPECT_EQ(label.text, std::to_string(c.grown) + "$");
    EXPECT_EQ(probe.hits, 1);
  }
}

TEST(PaidActivator, WithTooLittleMoneyNothingChangesAndNothingFires) {
  engine::World world;
  Wallet wallet;
  // One short of the cost. With a factor of 1.5 set, a cost that grew in spite of the refusal
  // would read 150.
  wallet.balance = 99;
  world.services.Bind<Wallet, game::ISoftMoneyPurse>(&wallet);
  auto& probe = world.CreateObject("target").AddComponent<Probe>();
  auto& paid = world.CreateObject("paid").AddComponent<game::PaidActivator>([&](auto& made) {
    made.increaseType = game::IncreaseType::Multyply;
    made.increaseValue = 1.5f;
    Wire(made.interact.activate, probe, "Hit");
  });
  paid.SetCost(100);
  paid.Activate();
  EXPECT_EQ(paid.cost(), 100u);
  EXPECT_EQ(wallet.balance, 99u);
  EXPECT_EQ(probe.hits, 0);
}

}  // namespace
