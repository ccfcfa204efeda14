/*
 * Checks two activators that choose an action list by a condition: the tags an object carries, or
 * whether a timed event is active. The tag dispatcher is called directly with a transform and
 * walks its groups. The event activator has to be activated first, which makes it listen to the
 * scheduler found in the world; from then on it also relays the scheduler's start signal.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/kit/activators/ConditionActivators.h"
#include "game/kit/activators/KitProbe.h"
#include "game/kit/activators/TagBasedActionActivator.h"
#include "game/kit/tags/Tags.h"

namespace {

using kit_test::Probe;
using kit_test::Wire;

TEST(TagBasedActionActivator, RunsTheChosenListOncePerMatchingGroupForAnimatedObjectsOnly) {
  engine::World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  auto hobo = std::make_shared<game::Tag>("Hobo");
  auto drunk = std::make_shared<game::Tag>("Drunk");
  auto& dispatcher =
      world.CreateObject("dispatch").AddComponent<game::TagBasedActionActivator>([&](auto& made) {
        made.actions.resize(2);
        // The object below carries both tags of this group, so a dispatcher that fired per tag
        // would give two hits. The second group's tag is on no object and must stay silent.
        made.actions[0].tags = {hobo, drunk};
        made.actions[1].tags = {std::make_shared<game::Tag>("Worker")};
        for (auto& group : made.actions) Wire(group.ActionB, probe, "HitWith");
      });
  engine::Object& still = world.CreateObject("still");
  auto& tags = still.AddComponent<game::Tags>();
  tags.AddTag(hobo);
  tags.AddTag(drunk);
  dispatcher.ActivateB(&still.transform());
  EXPECT_EQ(probe.hits, 0) << "no animator, no action";

  // The animator sits on a child, so the dispatcher has to look below the object it is given.
  world.CreateObject("body", &still.transform()).AddComponent<engine::Animator>();
  dispatcher.ActivateB(&still.transform());
  // Only ActionB is wired, so this call must add nothing and the single hit belongs to ActivateB.
  dispatcher.ActivateA(&still.transform());
  EXPECT_EQ(probe.hits, 1) << "the first matching tag of the group decides, once";
}

/// A stand-in for the shelter's incident scheduler.
class Scheduler : public engine::Component, public game::IIncidentEventState {
 public:
  // Independent of the two signals, so a test can raise a start while the state still reads
  // inactive.
  bool active = false;
  engine::Signal<> started;
  engine::Signal<> finished;
  bool IsTimedEventActive() const override { return active; }
  engine::Signal<>& EventStarted() override { return started; }
  engine::Signal<>& EventFinished() override { return finished; }
  static void Describe(engine::Schema<Scheduler>& scheduler) { scheduler.Base<engine::Component>(); }
};

TEST(EventActiveStateActivator, RelaysTheSchedulerOnceHoweverOftenItIsAskedAndIdlesWithoutOne) {
  engine::World world;
  auto& lone = world.CreateObject("lone").AddComponent<game::EventActiveStateActivator>();
  // No scheduler exists in the world yet; the call must simply return.
  lone.Activate();

  auto& scheduler = world.CreateObject("incidents").AddComponent<Scheduler>();
  auto& relayed = world.CreateObject("relayed").AddComponent<Probe>();
  auto& yes = world.CreateObject("yes").AddComponent<Probe>();
  auto& state = world.CreateObject("state").AddComponent<game::EventActiveStateActivator>([&](auto& made) {
    Wire(made.OnEventActivated, relayed, "Hit");
    Wire(made.OnTrueActivated, yes, "Hit");
  });
  state.Activate();
  // The second call must not subscribe again, or the one signal raised below would be relayed
  // twice.
  state.Activate();
  scheduler.started.Raise();
  EXPECT_EQ(relayed.hits, 1);
  EXPECT_EQ(yes.hits, 0);
  // Only now does Activate find an active event and run the list for true; the two earlier calls
  // left that probe at 0.
  scheduler.active = true;
  state.Activate();
  EXPECT_EQ(yes.hits, 1);
}

}  // namespace
