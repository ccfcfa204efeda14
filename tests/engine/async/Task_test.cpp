/*
 * Exercises coroutines owned by a component, using notes they leave behind to show how far each
 * has come. A call runs up to the first wait, and later world steps resume it on game time, real
 * time or the next frame. The tests then disable or destroy the owner, or stop the routine by its
 * handle, to see which waits survive.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"

namespace engine {
namespace {

class Waiter : public Component {
 public:
  std::vector<std::string> notes;
  Routine Blink() {
    notes.push_back("begin");
    co_await GameSeconds(1);
    notes.push_back("after 1s");
  }
  Task RealWait() {
    notes.push_back("real begin");
    co_await RealMilliseconds(20);
    notes.push_back("real end");
  }
  Task Outer() {
    notes.push_back("outer");
    co_await Inner();
    notes.push_back("outer done");
  }
  Task Inner() {
    co_await NextFrame();
    notes.push_back("inner done");
  }
};

TEST(Task, RunsAtOnceUpToItsFirstWaitAndResumesOnGameTime) {
  World world;
  auto& waiter = world.CreateObject("w").AddComponent<Waiter>();
  // Dropping the returned handle does not stop the routine; it goes on under its owner and resumes
  // in the steps below.
  static_cast<void>(waiter.Blink());
  EXPECT_EQ(waiter.notes, std::vector<std::string>{"begin"});
  // Thirty steps of 0.02 make 0.6 s, short of the one-second wait. The next thirty bring it to 1.2
  // s.
  for (int i = 0; i < 30; ++i) world.Step(0.02f);
  EXPECT_EQ(waiter.notes.size(), 1u);
  for (int i = 0; i < 30; ++i) world.Step(0.02f);
  EXPECT_EQ(waiter.notes.back(), "after 1s");
}

TEST(Task, GameWaitsStandStillAtScaleZeroWhileRealWaitsGoOnButNeverInsideTheCall) {
  World world;
  auto& waiter = world.CreateObject("w").AddComponent<Waiter>();
  world.time.timeScale = 0;
  static_cast<void>(waiter.Blink());
  static_cast<void>(waiter.RealWait());
  EXPECT_EQ(waiter.notes.back(), "real begin");
  world.Step(1.0f / 60);
  EXPECT_EQ(waiter.notes.back(), "real begin");  // 20 ms is more than one frame at 60 Hz
  world.Step(1.0f / 60);
  EXPECT_EQ(waiter.notes.back(), "real end");
  for (int i = 0; i < 200; ++i) world.Step(0.02f);
  EXPECT_EQ(std::count(waiter.notes.begin(), waiter.notes.end(), "after 1s"), 0);
}

TEST(Task, RoutinesStopWhenTheirOwnerIsDisabledAsyncTasksOnlyWhenItIsDestroyed) {
  World world;
  Object& object = world.CreateObject("w");
  auto& waiter = object.AddComponent<Waiter>();
  static_cast<void>(waiter.Blink());
  static_cast<void>(waiter.RealWait());
  object.SetActive(false);
  // These 1.6 s are longer than both waits, so a missing note means the routine was stopped and
  // not merely still waiting.
  for (int i = 0; i < 80; ++i) world.Step(0.02f);
  EXPECT_EQ(std::count(waiter.notes.begin(), waiter.notes.end(), "after 1s"), 0);
  EXPECT_EQ(waiter.notes.back(), "real end");
  object.SetActive(true);
  static_cast<void>(waiter.RealWait());
  world.Destroy(object);
  world.Step(0.02f);
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  EXPECT_EQ(world.scheduler.PendingCount(), 0u);
}

TEST(Task, AwaitingAnotherTaskAndStoppingFromOutside) {
  World world;
  auto& waiter = world.CreateObject("w").AddComponent<Waiter>();
  static_cast<void>(waiter.Outer());
  world.Step(0.02f);
  world.Step(0.02f);
  // Inner's end resumes Outer, so "inner done" has to come before "outer done".
  EXPECT_EQ(waiter.notes, (std::vector<std::string>{"outer", "inner done", "outer done"}));
  // Here the handle is kept, because Stop is called on it while the routine is still in its
  // one-second wait.
  Routine blink = waiter.Blink();
  blink.Stop();
  EXPECT_TRUE(blink.IsDone());
  for (int i = 0; i < 80; ++i) world.Step(0.02f);
  EXPECT_EQ(std::count(waiter.notes.begin(), waiter.notes.end(), "after 1s"), 0);
}

}  // namespace
}  // namespace engine
