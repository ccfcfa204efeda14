/*
 * Covers the way of soft money from a stack on the floor to the player's balance. A stack keeps
 * the amount it owes apart from the banknotes it shows, pays the owed amount when collected, and
 * sends banknotes flying to the player for show; a tip pays by itself during its flight. The
 * fixture builds a shelter floor with a player and a money manager, and tests step frames to let
 * loading, jumps and flights run. Saved counts are read from the shelter's file as text.
 */
#include "game/economy/money_stacks/MoneyStack.h"

#include <gtest/gtest.h>

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/money_stacks/Droppers.h"
#include "game/economy/money_stacks/MoneyStackable.h"
#include "game/economy/money_stacks/Save_LoadMoneyStack.h"
#include "game/framework/save/ISceneLeaveSignal.h"
#include "game/framework/timers/FeatureWorld.h"
#include "game/kit/actions/Spawner.h"
#include "game/kit/activators/KitProbe.h"
#include "game/kit/movement/Player.h"
#include "game/kit/tags/ConnectController.h"
#include "support/ExpectLog.h"
#include "support/FakePublisher.h"

namespace game {
namespace {

using Variant = SaveFileVariant;

// Lets a test announce by hand that the shelter is about to be left, without loading a scene.
class FakeLeave : public ISceneLeaveSignal {
 public:
  engine::Signal<>& BeforeSceneLoadedSignal() override { return leaving; }
  engine::Signal<> leaving;
};

/// A shelter floor with the player, soft money and money stacks of the shipped banknote
/// (worth 5, not a tip).
class MoneyStackTest : public testing::Test {
 protected:
  // The publisher is bound before the analytics feature is made, and the player and the money
  // manager exist before any stack does.
  MoneyStackTest() {
    game.world.services.Bind<engine::IPublisher>(&publisher);
    game.Make<AnalyticsFeature>();
    game.world.services.Bind<ISceneLeaveSignal>(&leave);
    player = &game.world.CreateObject("Player");
    player->AddComponent<Player>();
    player->transform().SetPosition({4, 0, 0});
    money = &game.world.CreateObject("Money").AddComponent<MoneyManager>();
  }

  // Area and name together make the save key, so the default stack is saved as HallStack. Stacks
  // in one test need different names or they would share a saved count. The spawner and the
  // connector are added first, so they are there when the stack is made.
  MoneyStack& Stack(Vector3Int size, const std::string& name = "Stack") {
    engine::Object& object = game.world.CreateObject(name);
    object.AddComponent<ConnectController>();
    object.AddComponent<OneObjectSpawner>(
        [](OneObjectSpawner& spawner) { spawner.spawnObject = "Money/Banknote"; });
    return object.AddComponent<MoneyStack>([&](MoneyStack& stack) {
      stack.Size = size;
      stack.Area = "Hall";
      stack.IsMoneyStack = true;
    });
  }

  /// Game seconds in frames of 1/50 s, which also pass as real time.
  void Run(double seconds) {
    // The sum of many 0.02 steps is not exact, so a run can be a frame longer than asked. Checks
    // should stay a few frames away from the moment they test.
    for (double t = 0; t < seconds; t += 0.02) game.world.Step(0.02f);
  }
  // A flying banknote becomes a child of the player, so the player's children are the count.
  // Nothing else may be parented to the player in these tests.
  size_t Flying() const { return player->transform().childCount(); }
  // A missing entry reads as none, which keeps it apart from a saved 0.
  std::string Saved(const std::string& key) {
    return game.saves.LoadText(key, Variant::FlopHouseSpecific).value_or("none");
  }

  support::FakePublisher publisher;
  support::FeatureWorld game;
  FakeLeave leave;
  engine::Object* player = nullptr;
  MoneyManager* money = nullptr;
};

TEST_F(MoneyStackTest, OwesMoreThanItShowsAndPaysAllOfItOnceWhenCollected) {
  MoneyStack& stack = Stack({2, 1, 2});
  // A new stack waits a moment before it loads its saved count, and this passes that wait before
  // anything is added.
  Run(0.3);
  stack.Add(10);
  EXPECT_EQ(stack.Count(), 4) << "the grid holds four";
  EXPECT_EQ(stack.MoneyAmount, 10);
  Run(1);
  stack.Collect();
  // Ten owed banknotes at 5 each make 50, although only four were on show and four fly.
  EXPECT_EQ(money->Money(), 50u);
  EXPECT_EQ(stack.MoneyAmount, 0);
  EXPECT_EQ(stack.Count(), 0);
  EXPECT_EQ(Flying(), 4u) << "every banknote flies into the player";
  Run(1);
  EXPECT_EQ(money->Money(), 50u) << "flying stack banknotes pay nothing themselves";
  Run(2.5);
  EXPECT_EQ(Flying(), 0u) << "banknotes are gone two seconds after landing";

  stack.Collect();
  EXPECT_EQ(money->Money(), 50u) << "an empty stack pays nothing";
}

TEST_F(MoneyStackTest, OnlyEveryStepthBanknoteFliesWhenTheFlightsAreLimited) {
  // A limit of 3 for 10 banknotes gives a step of 10 / 3 = 3, which picks four of them, for
  // instance 0, 3, 6 and 9; so the limit can be passed by one. A limit of 0, a negative one or one
  // above the count lets all ten fly.
  struct Case {
    int maxTweens;
    size_t flying;
  };
  for (Case c : {Case{3, 4}, {0, 10}, {-2, 10}, {20, 10}}) {
    MoneyStack& stack = Stack({5, 1, 2}, "Stack" + std::to_string(c.maxTweens));
    stack.MaxTweensCount = c.maxTweens;
    Run(0.3);
    stack.Add(10);
    Run(1);
    // Counted as a difference, so that banknotes left from an earlier case would not be added to
    // this one.
    size_t before = Flying();
    stack.RemoveAll();
    EXPECT_EQ(Flying() - before, c.flying) << "MaxTweensCount " << c.maxTweens;
    EXPECT_EQ(stack.Count(), 0);
    Run(4);
  }
}

TEST_F(MoneyStackTest, AddsFromAPointPastAFullStackStillCount) {
  MoneyStack& stack = Stack({2, 1, 1});
  engine::Object& door = game.world.CreateObject("Door");
  door.transform().SetPosition({0, 0, 3});
  Run(0.3);
  stack.Add(2);
  // The grid is full after two, yet the three from the door are owed at once, before they land: 2
  // + 3 = 5.
  stack.AddFromPoint(&door.transform(), 3);
  EXPECT_EQ(stack.MoneyAmount, 5);
  Run(1);
  EXPECT_EQ(stack.Count(), 2) << "the extra banknotes vanish at the centre";
  EXPECT_EQ(stack.transform().childCount(), 2u);
  stack.SpawnAmount = 4;
  // Without an amount the stack adds SpawnAmount, so 5 becomes 9, and the wired event with 6 then
  // makes it 15.
  stack.Add();
  EXPECT_EQ(stack.MoneyAmount, 9) << "a plain add owes its spawn amount";
  engine::EventList<int> income;
  kit_test::Wire(income, stack, "Add");
  income.Invoke(6);
  EXPECT_EQ(stack.MoneyAmount, 15) << "an authored add reaches the money stack's own";
}

TEST_F(MoneyStackTest, SavedCountIsLoadedOnceAndNeverLostOrDoubled) {
  // The saved 12 is more than the grid of eight can show, so the load has to restore the owed
  // amount and not just the visible banknotes.
  game.saves.SaveText("12", "HallStack", Variant::FlopHouseSpecific);
  MoneyStack& stack = Stack({2, 2, 2});
  game.world.ApplicationPause(true);  // within the load's wait
  EXPECT_EQ(Saved("HallStack"), "12") << "what is still to be loaded is written too";
  game.world.ApplicationPause(false);
  Run(0.5);
  EXPECT_EQ(stack.Count(), 8);
  EXPECT_EQ(stack.MoneyAmount, 12);

  // Switching the object off and on runs its enabling again. A second load would double the money
  // to 24.
  stack.object().SetActive(false);
  stack.object().SetActive(true);
  Run(0.5);
  EXPECT_EQ(stack.MoneyAmount, 12) << "enabling again loads nothing more";

  stack.Add(3);
  leave.leaving.Raise();
  EXPECT_EQ(Saved("HallStack"), "15") << "leaving the shelter keeps the uncollected money";
  stack.Collect();
  // 12 loaded and 3 added make 15, at 5 each 75.
  EXPECT_EQ(money->Money(), 75u);
  game.world.ApplicationPause(true);
  game.world.ApplicationPause(false);
  EXPECT_EQ(Saved("HallStack"), "0");
  // A marker written behind the stack's back: the 0 is already saved and nothing has changed
  // since, so quitting must not write again and the 99 survives.
  game.saves.SaveText("99", "HallStack", Variant::FlopHouseSpecific);
  game.world.ApplicationQuit();
  EXPECT_EQ(Saved("HallStack"), "99") << "written once per change";
}

TEST_F(MoneyStackTest, ATipPaysItsCostAtTheTopOfItsOnlyFlight) {
  auto* assets = game.world.services.Get<engine::Assets>();
  engine::Object* tip = assets->Instantiate("Money/Tip", nullptr);
  ASSERT_NE(tip, nullptr);
  tip->transform().SetPosition({0, 0, 0});
  auto* note = tip->GetComponent<MoneyStackable>();
  ASSERT_NE(note, nullptr);
  // The ordinary banknote is there as a counterexample; without it the list of tips could hold
  // every banknote and the size check would still pass.
  engine::Object* plain = assets->Instantiate("Money/Banknote", nullptr);
  ASSERT_NE(plain, nullptr);
  // A reference to the world's own list, not a copy, which is why the same variable is seen empty
  // after the landing.
  auto& tips = MoneyStackable::MoneyTips(game.world);
  ASSERT_EQ(tips.size(), 1u) << "only the tagged banknote is a tip";
  EXPECT_EQ(tips[0].Get(), note);

  int collected = 0;
  note->OnCollect.AddListener([&] { ++collected; });
  note->source = "Room";
  note->area = "Hall";
  TweenJumpValues jump = note->RemoveJump;
  // With a flight of one second the rise ends halfway, so the checks at 0.4 s and 0.6 s stand on
  // either side of the payment.
  jump.duration = 1;
  note->FlyIntoPlayer(jump, std::nullopt);
  note->JumpIntoPlayer();  // a second request while flying is ignored
  EXPECT_EQ(&tip->transform().parent()->object(), player);
  Run(0.4);
  EXPECT_EQ(money->Money(), 0u);
  Run(0.2);
  EXPECT_EQ(money->Money(), 5u) << "paid when the rise ends";
  EXPECT_EQ(money->pooledArea(), "Hall");
  Run(1);
  EXPECT_EQ(money->Money(), 5u);
  // One collection for two requests: the second JumpIntoPlayer neither restarted the flight nor
  // paid again.
  EXPECT_EQ(collected, 1);
  EXPECT_TRUE(tips.empty()) << "a landed tip leaves the list";
  // The tip is destroyed during the next run, so it is watched through a handle, as the plain
  // pointer could not be asked whether it still exists.
  engine::Handle<engine::Object> held(tip);
  Run(2.1);
  EXPECT_FALSE(held.IsAlive());
}

TEST_F(MoneyStackTest, SaverKeepsTheSpawnAmount) {
  // A negative saved amount comes back as its positive value, here 3, so an unsigned spawn amount
  // never receives a wrapped huge number.
  game.saves.SaveText("-3", "StackAmount", Variant::FlopHouseSpecific);
  MoneyStack& stack = Stack({2, 1, 1});
  auto& saver = stack.object().AddComponent<Save_LoadMoneyStack>(
      [](Save_LoadMoneyStack& made) { made.Key = "StackAmount"; });
  saver.Load();
  EXPECT_EQ(stack.SpawnAmount, 3u);
  stack.SetSpawnAmount(7);
  saver.Save();
  EXPECT_EQ(Saved("StackAmount"), "7");
}

TEST_F(MoneyStackTest, DroppersThrowWithinTheirRadiusAndLabelBanknotes) {
  engine::Object& room = game.world.CreateObject("Room");
  room.transform().SetPosition({2, 0, 5});
  auto& droper = room.AddComponent<ObjectDroper>([](ObjectDroper& made) {
    made.spawnObject = "Money/Tip";
    // A radius of 0 takes the chance out of the landing point, so the position can be compared
    // exactly at the end.
    made.DropRadius = 0;
    made.source = "Kitchen";
    made.area = "Hall";
    made.sourceLevel = 2;
  });
  int landed = 0;
  int drops = 0;
  // The two counters separate the moments: the drop is reported at once by Activate, the landing
  // only after the jump has been stepped through.
  droper.onLanded = [&](engine::Object*) { ++landed; };
  droper.OnDrop.AddListener([&] { ++drops; });
  Run(0.1);
  droper.Activate();
  // The thrown tip is in the list before any frame passes, already carrying the dropper's labels.
  ASSERT_EQ(MoneyStackable::MoneyTips(game.world).size(), 1u);
  MoneyStackable* note = MoneyStackable::MoneyTips(game.world)[0].Get();
  EXPECT_EQ(note->source, "Kitchen");
  EXPECT_EQ(note->sourceLevel, 2);
  EXPECT_EQ(drops, 1);
  Run(1);
  EXPECT_EQ(landed, 1);
  EXPECT_LT(glm::distance(note->transform().position(), engine::Vec3(2, 0, 5)), 1e-4f)
      << "a radius of 0 lands on the dropper";
}

}  // namespace
}  // namespace game
