/*
 * Drives a camera director through shows, returns, blocking and scene loads, one simulated frame
 * at a time. The fixture builds a rig with five virtual cameras, three for the normal framings and
 * two for shows, and writes each focus and unfocus notice into a log string. Requests go to the
 * director, which picks the active camera at once or queues the request; the tests then step the
 * world until a condition holds and check the time it took. Focus listeners are used up by each
 * return, so a test that awaits a second notice must add one again.
 */
#include "game/kit/camera/CameraManager.h"

#include <gtest/gtest.h>

#include "engine/camera/SceneCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"
#include "game/kit/movement/Player.h"

namespace game {
namespace {

using engine::VirtualCamera;

/// A director with its five cameras, a main camera with a brain, and two points to show.
class Director : public testing::Test {
 protected:
  // The mask 0xFF is set before the director exists, as the director takes its default layers from
  // the camera. The first frame sets the director up and uses the first focus listener, so another
  // is added for the test itself.
  Director() {
    // The rig as content builds it: the director's object holds the main camera and the five.
    rig = &world.CreateObject("Rig");
    engine::Object& lens = world.CreateObject("Main Camera", &rig->transform());
    main = &lens.AddComponent<engine::SceneCamera>([](auto& camera) { camera.cullingMask = 0xFFu; });
    brain = &lens.AddComponent<engine::CameraBrain>();
    // The order matters: Make and the tests address these cameras by index, 0 to 2 for the
    // framings and 3 and 4 for the shows.
    for (const char* name : {"Normal", "Left", "Right", "Show 1", "Show 2"}) {
      cameras.push_back(&world.CreateObject(name, &rig->transform()).AddComponent<VirtualCamera>());
    }
    a = &world.CreateObject("A").transform();
    b = &world.CreateObject("B").transform();
    director = Make(*rig);
    ListenForFocus();
    director->OnUnfocus.listeners.Add([this] { log += "unfocus "; });
    Frames(1);
    ListenForFocus();
  }

  /// Run-time listeners of the return are spent by each return; this adds one again.
  void ListenForFocus() {
    director->OnFocus.AddListener([this] { log += "focus "; });
  }

  // Wires a director to the shared rig; a second one made on another object gets the same cameras
  // and config.
  CameraManager* Make(engine::Object& on) {
    return &on.AddComponent<CameraManager>([this](CameraManager& made) {
      made.config = config;
      made.MainCamera = cameras[0];
      made.MainCameraL = cameras[1];
      made.MainCameraR = cameras[2];
      made.AditionCamera1 = cameras[3];
      made.AditionCamera2 = cameras[4];
      made.OnUnfocusLayers = 0x3u;
    });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1.0f / 60);
  }
  /// Steps until `done` holds; returns the seconds it took, or -1 after ten seconds.
  double Until(const std::function<bool()>& done) {
    // Measures unscaled time, so changing timeScale does not distort the result. The condition is
    // tested before each step, so one that already holds gives 0, and 600 steps of 1/60 s make the
    // ten-second limit.
    double start = world.time.unscaledTime;
    for (int i = 0; i < 600; ++i) {
      if (done()) return world.time.unscaledTime - start;
      world.Step(1.0f / 60);
    }
    return -1;
  }
  VirtualCamera* Active() { return director->ActiveCamera.Get(); }

  engine::World world;
  engine::Object* rig = nullptr;
  std::shared_ptr<CameraConfig> config = std::make_shared<CameraConfig>();
  engine::SceneCamera* main = nullptr;
  engine::CameraBrain* brain = nullptr;
  std::vector<VirtualCamera*> cameras;
  engine::Transform* a = nullptr;
  engine::Transform* b = nullptr;
  CameraManager* director = nullptr;
  std::string log;
};

// The blend time is 1 / 1.54, about 0.65 s. Raising sceneLoaded again must not repeat the setup,
// so the wait time has to stay at 1.52.
TEST_F(Director, SetsUpOnceAndStartsFocusedOnTheNormalFraming) {
  EXPECT_NEAR(director->GlobalWaitTime, 1.52f, 1e-6f);
  EXPECT_NEAR(brain->blendTime, 1 / 1.54f, 1e-6f);
  EXPECT_EQ(director->DefauldLayers, 0xFFu);
  EXPECT_EQ(Active(), cameras[0]);
  EXPECT_EQ(cameras[0]->priority, 1);
  EXPECT_EQ(cameras[3]->priority, 0);
  EXPECT_EQ(log, "focus ");
  EXPECT_EQ(director->OnFocus.listeners.Count(), 1u);
  world.sceneLoaded.Raise(world.activeScene());
  EXPECT_NEAR(director->GlobalWaitTime, 1.52f, 1e-6f);
  director->InstantFocus();
  // The first return spent the single listener, so this one adds nothing to the log.
  director->InstantFocus();
  EXPECT_EQ(log, "focus focus ");
  director->SetLastUsedCameraIndex(3);
  EXPECT_EQ(director->lastUsedCameraIndex(), 1);
}

// The view counts as focused when the 1.52 s hold ends, but the notice follows only after the
// cameras have settled, about 0.66 s later. The tolerance of 0.02 s is a little over one frame of
// 1/60 s.
TEST_F(Director, AShowAndBackHoldsItsTargetThenTellsTheReturnAfterItSettles) {
  log.clear();
  director->ShowAndBack(a);
  EXPECT_EQ(Active(), cameras[3]);
  EXPECT_EQ(cameras[3]->follow.Get(), a);
  EXPECT_EQ(cameras[3]->lookAt.Get(), a);
  EXPECT_TRUE(director->isShowing);
  EXPECT_NEAR(Until([&] { return director->isFocused(); }), 1.52, 0.02);
  EXPECT_EQ(log, "unfocus ");
  EXPECT_NEAR(Until([&] { return log == "unfocus focus "; }), 0.66, 0.02);
  EXPECT_FALSE(director->isExecutingCommand);
}

// At double speed the scaled waits take half the measured time: 0.5 s of holding becomes 0.25 s,
// and 0.66 s of settling becomes 0.33 s.
TEST_F(Director, TheSettlingWaitShortensAtDoubleSpeed) {
  world.time.timeScale = 2;
  director->ShowAndBack(a, 0.5f);
  EXPECT_NEAR(Until([&] { return director->isFocused(); }), 0.25, 0.02);
  log.clear();
  EXPECT_NEAR(Until([&] { return log == "focus "; }), 0.33, 0.02);
}

TEST_F(Director, TwoRequestsInOneFrameRunInTurnThroughTheOtherShowCamera) {
  director->ShowAndBack(a);
  director->ShowAndBack(b);
  // The first request started at once, so the second alone is waiting.
  EXPECT_EQ(director->commandQueue.size(), 1u);
  Until([&] { return Active() == cameras[4]; });
  EXPECT_EQ(cameras[4]->follow.Get(), b);
  // Cleared once the second show is up, so its unfocus notice is not in the log and the comparison
  // below can be exact.
  log.clear();
  // The first return's notification comes while the second target is shown.
  Until([&] { return log == "focus "; });
  EXPECT_TRUE(director->isShowing);
  // The first return used up the listener; without a new one the second return would leave no
  // trace in the log.
  ListenForFocus();
  Until([&] { return director->isFocused(); });
  // Until gives -1 when time runs out, so a result of 0 or more means the notice came.
  EXPECT_GE(Until([&] { return log == "focus focus "; }), 0);
  EXPECT_TRUE(director->commandQueue.empty());
}

// While a view is blocked the main camera draws the unfocus layers, 0x3 instead of 0xFF.
TEST_F(Director, BlockingHoldsLaterRequestsUntilTheViewReturns) {
  director->ShowAndBlock(a);
  EXPECT_EQ(main->cullingMask, 0x3u);
  EXPECT_EQ(Active(), cameras[3]);
  Frames(3);
  // The block stays in force although no command is running any more, so this flag alone does not
  // tell whether a new request may start.
  EXPECT_FALSE(director->isExecutingCommand);
  // A request of this kind is dropped while blocked; the plain ShowAndBack below is kept in the
  // queue.
  director->NotStakableShowAndBack(b);
  EXPECT_TRUE(director->commandQueue.empty());
  director->ShowAndBack(b);
  Frames(3);
  EXPECT_EQ(director->commandQueue.size(), 1u);
  EXPECT_EQ(Active(), cameras[3]);
  director->UnblockCameras();
  EXPECT_EQ(main->cullingMask, 0xFFu);
  // A show-and-back does not wait for the view to come back: it moves on from the held target.
  EXPECT_EQ(Active(), cameras[4]);
}

TEST_F(Director, AFramingChangeActsOnlyWhileFocusedAndEveryReturnGoesToTheLastChosen) {
  director->CameraRight();
  Frames(2);
  EXPECT_EQ(Active(), cameras[2]);
  director->Show(a);
  Frames(2);
  // Made during a show, so it changes neither the view nor the remembered framing: the return goes
  // to the right camera, index 2.
  director->CameraLeft();
  Frames(2);
  EXPECT_EQ(Active(), cameras[3]);
  director->InstantFocus();
  EXPECT_EQ(Active(), cameras[2]);
}

// An empty list ends at once, with its notice and without leaving the focused view.
TEST_F(Director, ShowManyAndTheShowListEndWithOneNoticeAndAReturn) {
  int ended = 0;
  director->OnEndShow.Add([&] { ++ended; });
  director->Show(std::vector<engine::Transform*>{});
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(director->isFocused());

  director->AddToShowList(std::vector<engine::Transform*>{a, b});
  director->ShowManyFromShowList();
  // One target remains, so the whole list takes a single hold of 1.52 s rather than 3.04, and the
  // notice is raised once for the list.
  world.Destroy(b->object());
  // The destroyed target leaves the list when its turn comes, without a wait of its own.
  EXPECT_NEAR(Until([&] { return director->isFocused(); }), 1.52, 0.05);
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(director->ShowList.empty());
}

// The handle lets the test ask about the second director after it has been destroyed. The first
// one's object must have moved to the persistent scene.
TEST_F(Director, ASecondDirectorRemovesItselfAndTheFirstOutlivesTheScene) {
  CameraManager* second = Make(world.CreateObject("Second"));
  engine::Handle<CameraManager> held(second);
  Frames(1);
  EXPECT_FALSE(held.IsAlive());
  EXPECT_EQ(CameraManager::Instance(world), director);
  EXPECT_EQ(&director->object().scene(), &world.persistentScene());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Director, AfterASceneLoadThePlayerCamerasFollowTheNewSheltersPlayerAndPendingShowsGoOn) {
  world.buildList = {"First", "Second"};
  // Puts a player into the scene being loaded, for the framing cameras to follow.
  world.SetSceneBuilder([](engine::World& built, engine::Scene&) {
    built.CreateObject("Player").AddComponent<Player>();
    return true;
  });
  director->ShowAndBack(a, 0.5f);
  // Still queued behind the first show when the scene changes, so the queue has to survive the
  // load.
  director->ShowAndBack(b, 0.5f);
  ASSERT_TRUE(world.LoadScene("Second"));
  Frames(1);
  engine::Transform* player = Player::GetTransform(world);
  ASSERT_NE(player, nullptr);
  // The three framing cameras must turn to the new player; the two show cameras are left out, as
  // they follow their targets.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cameras[static_cast<size_t>(i)]->follow.Get(), player) << i;
  EXPECT_EQ(CameraManager::Instance(world), director);
  EXPECT_NEAR(director->GlobalWaitTime, 1.52f, 1e-6f);
  // The second show was queued in the old shelter and still runs in the new one.
  EXPECT_GE(Until([&] { return Active() == cameras[4]; }), 0);
  // Also waits for the empty queue, since the view can be focused for a moment between two shows.
  EXPECT_GE(Until([&] { return director->isFocused() && director->commandQueue.empty(); }), 0);
}

}  // namespace
}  // namespace game
