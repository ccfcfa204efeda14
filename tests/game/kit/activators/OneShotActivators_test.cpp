/*
 * Checks activators that fire once, remember a state or decide by a condition. Most tests wire
 * authored calls to a Probe and read its hit count, so the expected numbers are counts of lists
 * that ran. Where behaviour must last across runs, a MemorySaves object outlives several worlds:
 * each new world stands for a new run of the game, and the saves carry over what was already
 * spent. Conditions are read by member name from a Lamp, which offers readable bools and one
 * member that is not a bool.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "game/kit/activators/AdvancedConditionAction.h"
#include "game/kit/activators/ConditionActivators.h"
#include "game/kit/activators/KitProbe.h"
#include "game/kit/activators/LifecycleActivators.h"
#include "game/kit/activators/SavedActivators.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace {

using kit_test::MemorySaves;
using kit_test::Probe;
using kit_test::StepFor;
using kit_test::Wire;

TEST(OneTimeActivator, RunsOncePerKeyAndFileAcrossRuns) {
  // Declared outside the loop so that the second world sees what the first one saved.
  MemorySaves saves;
  int runs = 0;
  for (int run = 0; run < 2; ++run) {
    engine::World world;
    world.services.Bind<MemorySaves, game::ISaveFeature>(&saves);
    auto& local = world.CreateObject("local").AddComponent<game::OneTimeActivator>(
        [](auto& made) { made.Key = "intro"; });
    auto& global = world.CreateObject("global").AddComponent<game::OneTimeActivator>([](auto& made) {
      made.Key = "intro";
      made.isGlobalKey = true;
    });
    // In the first run local fires once, its second call is refused, and global fires once
    // although the key is the same, since it is kept in another file. The second run adds nothing,
    // so the total is 2.
    local.OnActivated.AddListener([&] { ++runs; });
    global.OnActivated.AddListener([&] { ++runs; });
    local.Activate();
    local.Activate();
    global.Activate();
  }
  EXPECT_EQ(runs, 2) << "one for the shelter's file, one for the general file";
}

// One run of the game: a fresh world on top of saves that may hold earlier runs. The probe is
// created from the world, so it must be declared after it.
struct Shelter {
  engine::World world;
  Probe* probe = &world.CreateObject("probe").AddComponent<Probe>();

  explicit Shelter(MemorySaves& saves) { world.services.Bind<MemorySaves, game::ISaveFeature>(&saves); }
  game::My_SceneManager& Manager(bool firstRunOnly) {
    return world.CreateObject("manager").AddComponent<game::My_SceneManager>([&](auto& made) {
      // The lists are wired inside the setup callback so that they are filled before the manager
      // can run them. All four hit the same probe, so the awake, enable and start lists add 3 hits
      // per manager and the quit list adds 1.
      made.OnFirstRunOnly = firstRunOnly;
      Wire(made.OnAwake.activate, *probe, "Hit");
      Wire(made.onEnable.activate, *probe, "Hit");
      Wire(made.OnStartActions.activate, *probe, "Hit");
      Wire(made.OnAplicationQuit.activate, *probe, "Hit");
    });
  }
};

TEST(My_SceneManager, FirstRunOnlyListsRunInTheFirstLoadEverAndTheDecisionHoldsForTheRun) {
  MemorySaves saves;
  {
    Shelter first(saves);
    first.Manager(true);
    first.world.Step(0.02f);
    EXPECT_EQ(first.probe->hits, 3);
    // By now the first load has been recorded in the saves, yet this manager must still run its
    // lists. The decision is made once per run and not read afresh by each manager.
    first.Manager(true);
    first.world.Step(0.02f);
    EXPECT_EQ(first.probe->hits, 6) << "a second manager of the run follows the first decision";
    // Pause and quit both ask for the quit list. Two managers running it once each take 6 to 8;
    // running it on both events would give 10.
    first.world.ApplicationPause(true);
    first.world.ApplicationQuit();
    EXPECT_EQ(first.probe->hits, 8) << "pause and quit run the quit list once per manager";
  }
  // A new world on the same saves is no longer the first load, so the gated manager stays silent
  // and the 3 hits come from the other one.
  Shelter second(saves);
  second.Manager(true);
  second.Manager(false);
  second.world.Step(0.02f);
  EXPECT_EQ(second.probe->hits, 3) << "only the manager without the gate runs its lists";
}

/// The developer tools' switch as the scene manager reads it: by field name.
class DevToolsConfig : public engine::Asset {
 public:
  bool IsDevToolsEnabled = false;
  static void Describe(engine::Schema<DevToolsConfig>& config) {
    config.Field("IsDevToolsEnabled", &DevToolsConfig::IsDevToolsEnabled);
  }
};

TEST(My_SceneManager, SpaceReloadsTheSceneOnlyWithTheDeveloperToolsOn) {
  for (bool devTools : {false, true}) {
    MemorySaves saves;
    Shelter shelter(saves);
    engine::World& world = shelter.world;
    world.types.Add<DevToolsConfig>();
    support::TempContent content;
    content.Write("Configs/DevToolsConfig", {{"type", "DevToolsConfig"}, {"IsDevToolsEnabled", devTools}});
    engine::Assets assets(world, content.root());
    world.services.Bind<engine::Assets>(&assets);
    int builds = 0;
    // The active scene is put in the build list so that it can be loaded again by name, and the
    // builder below counts how often that happens.
    world.buildList = {world.activeScene().name()};
    world.SetSceneBuilder([&](engine::World&, engine::Scene&) {
      ++builds;
      return true;
    });
    // Created after the asset store is bound, so the switch can be read from content.
    shelter.Manager(false);
    world.Step(0.02f);
    world.GetSystem<engine::Input>().KeyDown("Space");
    world.Step(0.02f);
    // A second frame after the key press leaves time for a requested reload to be carried out. The
    // count must still be 1, so a single press does not reload twice.
    world.Step(0.02f);
    EXPECT_EQ(builds, devTools ? 1 : 0);
  }
}

TEST(DisposableActivator, FiresOnlyTheFirstTime) {
  engine::World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  auto& once = world.CreateObject("once").AddComponent<game::DisposableActivator>(
      [&](auto& made) { Wire(made.interact.activate, probe, "Hit"); });
  once.Activate();
  once.Activate();
  EXPECT_EQ(probe.hits, 1);
}

TEST(Fail, EndsOnceUntilAFailControllArmsItAgain) {
  engine::World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  // Each call creates a further controller on its own object, wired to the same probe.
  auto makeControl = [&] {
    return &world.CreateObject("fail").AddComponent<game::FailControll>(
        [&](auto& made) { Wire(made.interact.activate, probe, "Hit"); });
  };
  game::FailControll* control = makeControl();
  control->End();
  // The end is shared by the whole world: after the controller's own End, this static call finds
  // it already spent and adds no hit.
  game::Fail::End(world);
  EXPECT_EQ(probe.hits, 1);
  // Creating a controller is enough to arm the end again; no frame has to pass. Two controllers
  // now exist, but the next End adds just one hit.
  makeControl();
  game::Fail::End(world);
  EXPECT_EQ(probe.hits, 2);
}

TEST(SwitchActivator, StartsTrueAndToggles) {
  engine::World world;
  auto& on = world.CreateObject("on").AddComponent<Probe>();
  auto& off = world.CreateObject("off").AddComponent<Probe>();
  auto& toggle = world.CreateObject("switch").AddComponent<game::SwitchActivator>([&](auto& made) {
    Wire(made.OnTrue.activate, on, "Hit");
    Wire(made.OnFalse.activate, off, "Hit");
  });
  world.Step(0.02f);
  // Three calls run the true list, the false list and the true list again, which gives 2 and 1.
  toggle.Activate();
  toggle.Activate();
  toggle.Activate();
  EXPECT_EQ(on.hits, 2);
  EXPECT_EQ(off.hits, 1);
  // An explicit value replaces the toggling: the true list runs and the state ends up true.
  toggle.Activate(true);
  EXPECT_TRUE(toggle.state);
  EXPECT_EQ(on.hits, 3);
}

TEST(CalculatorActivator, ReportsEachSumAndStartsAgainAtTheThreshold) {
  engine::World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  auto& calculator = world.CreateObject("calc").AddComponent<game::CalculatorActivator>([&](auto& made) {
    made.sumThreshold = 10;
    made.resetOnThreshold = true;
    Wire(made.OnSumChanged, probe, "Number");
  });
  // The sums are 4, 8 and 12. The last one passes the threshold of 10, so the sum starts again and
  // the listener is told 0, never 12.
  for (int i = 0; i < 3; ++i) calculator.AddSum(4);
  EXPECT_EQ(probe.numbers, (std::vector<int>{4, 8, 0}));
  // With the automatic reset off, CheckReset is what clears a sum of 12 that is over the
  // threshold.
  calculator.resetOnThreshold = false;
  calculator.AddSum(12);
  calculator.CheckReset();
  EXPECT_EQ(calculator.sum, 0);
}

TEST(ActiveConditionActivator, ReadsTheObjectsOwnFlag) {
  engine::World world;
  auto& yes = world.CreateObject("yes").AddComponent<Probe>();
  auto& no = world.CreateObject("no").AddComponent<Probe>();
  engine::Object& parent = world.CreateObject("parent");
  engine::Object& child = world.CreateObject("child", &parent.transform());
  auto& condition =
      world.CreateObject("condition").AddComponent<game::ActiveConditionActivator>([&](auto& made) {
        made.conditionObject = &child;
        Wire(made.OnTrueActivate, yes, "Hit");
        Wire(made.OnFalseActivate, no, "Hit");
      });
  // Switching off the parent makes the child inactive in the hierarchy but leaves its own flag
  // set, so the condition still holds. Only switching off the child itself makes it fail.
  parent.SetActive(false);
  condition.Activate();
  child.SetActive(false);
  condition.Activate();
  EXPECT_EQ(yes.hits, 1);
  EXPECT_EQ(no.hits, 1);
}

/// A state source for the relay, and bools to read by name.
class Lamp : public engine::Component, public game::ICheckState {
 public:
  bool lit = true;
  bool dark = false;
  bool IsLit() const { return lit; }
  bool IsDark() const { return dark; }
  // Returns an int, so a condition that names this member has no bool to read.
  int Count() const { return 1; }
  static void Describe(engine::Schema<Lamp>& lamp) {
    lamp.Base<engine::Component>()
        .Field("lit", &Lamp::lit)
        .Operation("IsLit", &Lamp::IsLit)
        .Operation("IsDark", &Lamp::IsDark)
        .Operation("Count", &Lamp::Count);
  }
};

TEST(ChekChange, RelaysTheSourceAndWarnsWithoutOne) {
  engine::World world;
  auto& on = world.CreateObject("on").AddComponent<Probe>();
  auto& lamp = world.CreateObject("lamp").AddComponent<Lamp>();
  auto& relay = world.CreateObject("relay").AddComponent<game::ChekChange>([&](auto& made) {
    made.CheckScript = &lamp;
    Wire(made.StateChangeOn.activate, on, "Hit");
  });
  lamp.ChangeState.Raise(true);
  // The relay stores the new state even though no call is wired for the off side, so the hit count
  // stays at 1.
  lamp.ChangeState.Raise(false);
  EXPECT_EQ(on.hits, 1);
  EXPECT_FALSE(relay.state);
  // The warning is expected as soon as the component is added, without stepping the world.
  world.CreateObject("lost").AddComponent<game::ChekChange>();
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "No Check reference!"));
}

game::Condition Read(Lamp& lamp, const std::string& member, game::LogicOperator op) {
  game::Condition condition;
  condition.targetObject = &lamp;
  condition.methodNameOrProperty = member;
  // Despite the field's name, this operator joins the condition to the result before it, not to
  // the condition after it.
  condition.nextOperator = op;
  return condition;
}

TEST(AdvancedConditionAction, EachConditionJoinsWhatPrecedesItByItsOwnOperator) {
  using game::LogicOperator;
  engine::World world;
  auto& lamp = world.CreateObject("lamp").AddComponent<Lamp>();
  auto& met = world.CreateObject("met").AddComponent<Probe>();
  auto& action = world.CreateObject("action").AddComponent<game::AdvancedConditionAction>(
      [&](auto& made) { Wire(made.onConditionsMet, met, "HitWith"); });
  struct Case {
    LogicOperator first, second;
    const char* secondMember;
    bool expected;
  };
  // IsLit is true throughout. In the first row IsDark joins with its own AND, so true AND false is
  // false; using the first condition's OR would give true. The second row turns only that operator
  // into OR and holds. The third names a field instead of an operation, so both kinds of member
  // can be read.
  const Case cases[] = {
      {LogicOperator::OR, LogicOperator::AND, "IsDark", false},
      {LogicOperator::OR, LogicOperator::OR, "IsDark", true},
      {LogicOperator::AND, LogicOperator::AND, "lit", true},
  };
  for (const Case& c : cases) {
    game::ConditionGroup group;
    group.preConditions = {Read(lamp, "IsLit", c.first), Read(lamp, c.secondMember, c.second)};
    EXPECT_EQ(action.Evaluate(group), c.expected) << c.secondMember;
  }

  game::ConditionGroup nested;
  nested.innerConditionGroups.resize(1);
  nested.innerConditionGroups[0].preConditions = {Read(lamp, "IsDark", LogicOperator::AND)};
  // The inner group is false because the lamp is not dark. The after-condition joins it with OR,
  // so false OR true holds, where AND would fail.
  nested.afterConditions = {Read(lamp, "IsLit", LogicOperator::OR)};
  EXPECT_TRUE(action.Evaluate(nested)) << "an after-condition joins the inner groups' result";
  EXPECT_TRUE(action.Evaluate(game::ConditionGroup{})) << "an empty group holds";

  action.mainConditionGroup.preConditions = {Read(lamp, "IsLit", LogicOperator::AND)};
  // The transform given here must reach the wired call unchanged, which is why the probe records
  // what it was handed.
  action.TryToActivate(&lamp.transform());
  ASSERT_EQ(met.hits, 1);
  EXPECT_EQ(met.seen[0].Get(), &lamp.transform());
}

TEST(AdvancedConditionAction, UnreadableMembersAreErrorsAtStartAndCountAsFalse) {
  engine::World world;
  auto& lamp = world.CreateObject("lamp").AddComponent<Lamp>();
  auto& met = world.CreateObject("met").AddComponent<Probe>();
  world.CreateObject("action").AddComponent<game::AdvancedConditionAction>([&](auto& made) {
    // The unreadable member comes first on purpose: counted as false, it still lets the second
    // condition decide through its OR.
    made.mainConditionGroup.preConditions = {Read(lamp, "Count", game::LogicOperator::OR),
                                             Read(lamp, "IsLit", game::LogicOperator::OR)};
    Wire(made.onConditionsMet, met, "HitWith");
  });
  // Expected errors are announced before the step that logs them. The check at start ends its
  // message with an exclamation mark and the one during evaluation with a full stop, so the two
  // expectations tell the moments apart.
  support::ExpectLog::Error("'Count' on lamp!");
  world.Step(0.02f);
  auto* action = world.FindFirst<game::AdvancedConditionAction>();
  game::ConditionGroup group;
  group.preConditions = {Read(lamp, "Missing", game::LogicOperator::AND)};
  support::ExpectLog::Error("'Missing' on lamp.");
  EXPECT_FALSE(action->Evaluate(group));
  support::ExpectLog::Error("'Count' on lamp.");
  // No transform is needed for the conditions to be evaluated and the list to run. The error is
  // logged again for this evaluation, yet the hit still happens.
  action->TryToActivate(nullptr);
  EXPECT_EQ(met.hits, 1) << "false OR true holds";
}

}  // namespace
