/*
 * Checks the activator that fires repeatedly while it is being updated, and the game manager whose
 * start and end can switch that firing on and off. Rig wires one activator to a probe with a
 * chosen update type and delay, and the tests step the world and compare hits. The manager's state
 * is asked for per world through static calls, so several managers in one world share it. Their
 * action lists are not shared in that way: the manager created last supplies the ones that run.
 */
#include <gtest/gtest.h>

#include "game/kit/activators/GameManager.h"
#include "game/kit/activators/KitProbe.h"
#include "game/kit/activators/RepetebleActivatorBase.h"
#include "support/ExpectLog.h"

namespace {

using game::GameManager;
using game::RepetebleActivator;
using kit_test::Probe;
using kit_test::StepFor;
using kit_test::Wire;

/// Counts the physics steps the world runs.
class StepCounter : public engine::Component {
 public:
  int steps = 0;
  void PhysicsStep(float) { ++steps; }
  static void Describe(engine::Schema<StepCounter>& counter) { counter.Base<engine::Component>(); }
};

// Holds a world with one activator whose hits go to the probe. The two pointers refer into the
// world and end with it.
struct Rig {
  engine::World world;
  Probe* probe;
  RepetebleActivator* activator;

  explicit Rig(game::updateType type, float delay = 0) {
    engine::Object& target = world.CreateObject("target");
    probe = &target.AddComponent<Probe>();
    engine::Object& holder = world.CreateObject("activator");
    activator = &holder.AddComponent<RepetebleActivator>([&](RepetebleActivator& made) {
      made.UpdateType = type;
      made.activateDelay = delay;
      Wire(made.Interact.activate, *probe, "Hit");
    });
  }
};

TEST(RepetebleActivator, WithoutDelayFiresOnEveryPollOfItsKindOnly) {
  Rig physics(game::updateType::PhysicsStep);
  // Hits are compared with the steps actually counted, so the test does not depend on how many
  // physics steps fit into a second.
  auto& counter = physics.world.CreateObject("counter").AddComponent<StepCounter>();
  StepFor(physics.world, 1.0);
  EXPECT_GT(counter.steps, 40);
  EXPECT_EQ(physics.probe->hits, counter.steps);

  // Ten frames of 0.005 seconds cover only 0.05 seconds, far too few physics steps for ten hits,
  // so the hits must come from the frames.
  Rig frames(game::updateType::Frame);
  for (int i = 0; i < 10; ++i) frames.world.Step(0.005f);  // frames shorter than one physics step
  EXPECT_EQ(frames.probe->hits, 10);
}

TEST(RepetebleActivator, DelayCountsFromTheEndOfTheLastFiringAndEndUpdatingStopsIt) {
  Rig rig(game::updateType::PhysicsStep);
  // With a delay of 2 and a first firing near time 0, the checks at 0.1, 1.9 and 2.1 seconds
  // expect 1, 1 and 2 hits.
  rig.activator->SetDelay(2);
  StepFor(rig.world, 0.1);
  EXPECT_EQ(rig.probe->hits, 1) << "the first firing comes at once";
  StepFor(rig.world, 1.8);
  EXPECT_EQ(rig.probe->hits, 1);
  StepFor(rig.world, 0.2);
  EXPECT_EQ(rig.probe->hits, 2);
  rig.activator->EndUpdating();
  StepFor(rig.world, 5);
  EXPECT_EQ(rig.probe->hits, 2);
  // The next hit comes within 0.1 seconds, so starting again fires at once, as at the beginning,
  // instead of waiting out the delay.
  rig.activator->StartUpdating();
  StepFor(rig.world, 0.1);
  EXPECT_EQ(rig.probe->hits, 3);
}

TEST(RepetebleActivator, OnlyDuringTheGameWaitsForStartIgnoresPauseAndStopsAtEnd) {
  Rig rig(game::updateType::PhysicsStep);
  rig.activator->ActiveOnlyDuringTheGame = true;
  auto& manager = rig.world.CreateObject("game").AddComponent<GameManager>();
  StepFor(rig.world, 0.2);
  EXPECT_EQ(rig.probe->hits, 0);
  manager.StartGame();
  StepFor(rig.world, 0.2);
  // Taken while the game runs, so that any growth after PauseGame proves the polling goes on.
  int running = rig.probe->hits;
  EXPECT_GT(running, 0);
  manager.PauseGame();
  StepFor(rig.world, 0.2);
  EXPECT_GT(rig.probe->hits, running);
  manager.EndGame();
  // Read after EndGame but before the next step, so only later polls could raise the count.
  int ended = rig.probe->hits;
  StepFor(rig.world, 0.2);
  EXPECT_EQ(rig.probe->hits, ended);
}

TEST(RepetebleActivator, NamedActionsAreSkippedWhenSwitchedOffAndGetNoObject) {
  engine::World world;
  auto& probe = world.CreateObject("target").AddComponent<Probe>();
  auto& activator = world.CreateObject("activator").AddComponent<RepetebleActivator>();
  // New actions start switched on. With the middle one switched off, the two hits are those of the
  // first and third, and both handles are empty because Activate has no object to pass on.
  activator.actions.resize(3);
  for (auto& action : activator.actions) Wire(action.Actions, probe, "HitWith");
  activator.actions[1].enabled = false;
  activator.Activate();
  ASSERT_EQ(probe.hits, 2);
  EXPECT_TRUE(probe.seen[0].IsEmpty());
  EXPECT_TRUE(probe.seen[1].IsEmpty());
}

TEST(GameManager, StepsThroughItsStatesAndRunsTheListsOfTheLastOneCreated) {
  engine::World world;
  auto& first = world.CreateObject("target1").AddComponent<Probe>();
  auto& second = world.CreateObject("target2").AddComponent<Probe>();
  auto& older = world.CreateObject("older").AddComponent<GameManager>(
      [&](GameManager& made) { Wire(made.StartActions.activate, first, "Hit"); });
  world.CreateObject("newer").AddComponent<GameManager>([&](GameManager& made) {
    Wire(made.StartActions.activate, second, "Hit");
    Wire(made.PauseActions.activate, second, "Hit");
    Wire(made.ContinueActions.activate, second, "Hit");
    Wire(made.EndActions.activate, second, "Hit");
  });

  // A game that has not started counts as paused.
  EXPECT_TRUE(GameManager::isPaused(world));
  older.PauseGame();
  EXPECT_FALSE(GameManager::isStarted(world)) << "pause before start does nothing";
  // The same call does three things depending on the state: here it starts the game, next it
  // pauses, then it continues. Each runs one list of the newer manager, which makes the 3 hits
  // checked below.
  older.Pause_Continue();
  EXPECT_TRUE(GameManager::isStarted(world));
  EXPECT_FALSE(GameManager::isPaused(world));
  older.Pause_Continue();
  EXPECT_TRUE(GameManager::isPaused(world));
  older.Pause_Continue();
  EXPECT_FALSE(GameManager::isPaused(world));
  EXPECT_EQ(second.hits, 3);
  EXPECT_EQ(first.hits, 0);

  // Emptied first, so that the line looked for can only come from the calls below.
  support::ExpectLog::Clear();
  older.EndGame();
  // Ending a game already over runs no list: the hits go from 3 to 4, not 5.
  older.EndGame();
  EXPECT_EQ(second.hits, 4);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Info, "-=Vex Script=-: Game End"));
  EXPECT_FALSE(GameManager::isStarted(world));
  EXPECT_EQ(world.time.targetFrameRate, 300);
}

TEST(GameManager, ListsLeftByAnUnloadedSceneSkipTheirDestroyedTargets) {
  engine::World world;
  engine::Object& target = world.CreateObject("target");
  auto& probe = target.AddComponent<Probe>();
  auto& manager = world.CreateObject("game").AddComponent<GameManager>(
      [&](GameManager& made) { Wire(made.StartActions.activate, probe, "Hit"); });
  // The wiring still names the destroyed probe when the game starts. The dead entry has to be
  // passed over, and the change of state must still happen.
  world.DestroyImmediate(target);
  manager.StartGame();
  EXPECT_TRUE(GameManager::isStarted(world));
}

}  // namespace
