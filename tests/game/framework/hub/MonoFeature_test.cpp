/*
 * Steps a world by hand and checks when the hub raises its events and with what sums: the
 * real-time step, the frame, slow and per-second updates, callbacks delayed by frames, and
 * quitting. The world drives the bridge object's injector, which passes each step on to the hub.
 */
#include "game/framework/hub/MonoFeature.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace game {
namespace {

/// A hub on a world with its bridge, stepped by hand.
class Hub : public testing::Test {
 protected:
  Hub() {
    engine::Object& bridge = world.CreateObject("MonoServiceInjector");
    world.services.Bind<MonoFeature>(&hub);
    auto& injector = bridge.AddComponent<MonoServiceInjector>();
    hub.SetMonoInjector(&injector);
    world.Step(0);  // the bridge's start step
  }
  engine::World world;
  // Built on the world, so it is declared after it and destroyed before it.
  MonoFeature hub{world};
};

TEST_F(Hub, TheRealTimeStepCatchesUpWholeTenthsAndKeepsTheRest) {
  std::vector<float> steps;
  hub.OnUnscaledFixedUpdate.Add([&](float step) { steps.push_back(step); });
  world.Step(0.35f);
  EXPECT_EQ(steps, (std::vector<float>{0.1f, 0.1f, 0.1f}));
  steps.clear();
  world.Step(0.06f);  // 0.05 kept from before plus 0.06
  EXPECT_EQ(steps.size(), 1u);
  steps.clear();
  world.time.timeScale = 0;  // real time goes on at scale 0; no cap after a stall
  world.Step(60);
  // 60 seconds are 600 steps of a tenth; one either way allows for rounding in the float sums.
  EXPECT_GE(steps.size(), 599u);
  EXPECT_LE(steps.size(), 601u);
}

TEST_F(Hub, AtScaleZeroFramesGoOnWithZeroAndThePerSecondEventWaits) {
  int frames = 0;
  int slow = 0;
  int perSecond = 0;
  hub.OnUpdate.Add([&](float dt) {
    EXPECT_EQ(dt, 0);
    ++frames;
  });
  hub.OnSlowUpdate.Add([&](float sum) {
    EXPECT_EQ(sum, 0);
    ++slow;
  });
  hub.OnPerSecondUpdate.Add([&](float) { ++perSecond; });
  world.time.timeScale = 0;
  for (int i = 0; i < 30; ++i) world.Step(0.1f);
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(slow, 3);
  EXPECT_EQ(perSecond, 0);
}

TEST_F(Hub, ThePerSecondEventCarriesTheSumAndDropsTheExcess) {
  std::vector<float> sums;
  hub.OnPerSecondUpdate.Add([&](float sum) { sums.push_back(sum); });
  // Raised so that frames of 0.7 seconds arrive uncut.
  world.time.maximumDeltaTime = 1;
  world.Step(0.7f);
  world.Step(0.6f);
  world.Step(0.7f);
  ASSERT_EQ(sums.size(), 1u);
  // 0.7 and 0.6 make 1.3, which passes one second and is handed over whole. The 0.3 too much is
  // dropped: had it been kept, the third frame would have raised the event again. Instead 0.7
  // waits for the last 0.3.
  EXPECT_NEAR(sums[0], 1.3f, 1e-6f);
  world.Step(0.3f);
  EXPECT_EQ(sums.size(), 2u);
}

TEST_F(Hub, FrameCallbacksWaitForTheirFrameAndSeeEntriesAddedDuringTheWalk) {
  std::vector<std::string> order;
  hub.OnUpdate.AddOnce([&](float) {
    // Zero frames means the walk of the current frame, and a callback added during that walk still
    // runs in it.
    hub.WaitForUpdateFrames(0, [&] {
      order.push_back("same frame");
      hub.WaitForUpdateFrames(0, [&] { order.push_back("added in the walk"); });
    });
  });
  hub.OnLateUpdate.AddOnce(
      [&](float) { hub.WaitForLateUpdateFrames(1, [&] { order.push_back("late, next frame"); }); });
  hub.WaitForUpdateFrames(0, nullptr);  // a callback that is none is dropped
  world.Step(0.016f);
  EXPECT_EQ(order, (std::vector<std::string>{"same frame", "added in the walk"}));
  world.Step(0.016f);
  EXPECT_EQ(order.back(), "late, next frame");
}

TEST_F(Hub, QuitRaisesOnceAndRemovesTheBridge) {
  int quits = 0;
  hub.OnApplicationQuitEvent.Add([&] { ++quits; });
  world.ApplicationQuit();
  // The quit has already come in through the world, so this second entry must not raise the event
  // again.
  hub.QuitEntry();
  EXPECT_EQ(quits, 1);
  world.Step(0.016f);
  EXPECT_EQ(world.Find("MonoServiceInjector"), nullptr);
}

TEST(HubDisposal, DisposingAHubThatNeverRanARoutineSucceedsAndStopsSlowUpdates) {
  engine::World world;
  MonoFeature hub(world);
  hub.Dispose();
  // After disposal a registration is refused with false instead of being kept for a hub that no
  // longer updates.
  EXPECT_FALSE(hub.RegisterSlowUpdate([](float) {}));
}

}  // namespace
}  // namespace game
