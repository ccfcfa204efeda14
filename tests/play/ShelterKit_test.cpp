// The gameplay kit in the shipped shelters, played as a player would: walking, the exit pad,
// the camera, walls that fade and the settings corner.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorInstance.h"
#include "engine/camera/SceneCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/haptics/HapticManager.h"
#include "support/GameFixture.h"
#include "support/Steering.h"
#include "support/WayOn.h"

namespace {

class ShelterKit : public support::GameFixture {
 protected:
  /// Steps until `done` holds, at most `seconds` of game time; false when it never did.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      StepFrames(1);
    }
    return done();
  }
  engine::Vec3 PlayerAt() { return Find("Player").transform().position(); }
  /// Walks the player with the stick until they stand within `near` of `to`.
  bool WalkTo(engine::Vec3 to, float near = 0.3f, double seconds = 12) {
    bool arrived = StepUntil(
        [&] {
          engine::Vec2 stick = support::StickToward(*world, PlayerAt(), to, near);
          Stick(stick);
          return stick == engine::Vec2(0, 0);
        },
        seconds);
    Stick({0, 0});
    return arrived;
  }
  game::CameraManager& Director() { return *game::CameraManager::Instance(*world); }
  bool Settled() { return Director().isFocused() && !Director().isExecutingCommand; }
  engine::Vec3 CameraAt() { return engine::SceneCamera::Main(*world)->transform().position(); }
  game::ProgressActivator& ExitPad() {
    return *Find("Exit Next/Pad").GetComponent<game::ProgressActivator>();
  }
  float PadFill() { return Find("Exit Next/Pad/Disc").GetComponent<engine::MeshRenderer>()->fill; }
  float Speed() { return Find("Player").GetComponent<engine::Animator>()->instance()->GetFloat("Spead"); }
  /// The view goes to the exit pad, then comes back to the player.
  void ShowsTheWayOn(const std::string& exit) {
    engine::Vec3 pad = Find(exit + "/Pad").transform().position();
    EXPECT_TRUE(StepUntil([&] { return std::abs(CameraAt().x - pad.x) < 0.5f; }, 10))
        << "the view goes to the pad";
    ASSERT_TRUE(StepUntil([&] { return Settled(); }, 10)) << "and comes back to the player";
    Step(1.5);
  }
  /// The shelter's first visit shows the open pads of its purchase sequence, and the second
  /// shelter's also the way back; the tests start once the camera is back behind the player.
  void Arrive(const std::string& scene = "FlopHouse1") {
    ASSERT_EQ(world->activeScene().name(), scene);
    ASSERT_TRUE(StepUntil([&] { return !Settled(); }, 1)) << "the first visit shows the open pads";
    if (scene == "FlopHouse1") {
      EXPECT_FALSE(Find("Exit Next").transform().Find("Pad")->object().activeSelf())
          << "the way on opens with the shelter's last purchase";
      ASSERT_TRUE(StepUntil([&] { return Settled(); }, 10)) << "the view comes back to the player";
      Step(1.5);
      return;
    }
    ShowsTheWayOn("Exit Previous");
  }
  /// The first shelter bought out: its last purchase opens the exit and shows it.
  void BuyOut() {
    ASSERT_TRUE(support::OpenTheWayOn(*world));
    ASSERT_TRUE(StepUntil([&] { return !Settled(); }, 1)) << "the purchase shows what it opened";
    ShowsTheWayOn("Exit Next");
  }
};

TEST_F(ShelterKit, ThePlayerWalksWithTheStickAndTheKeysAnimatedAndTheCameraFollows) {
  BootShipped("FlopHouse1");
  Arrive();
  engine::Vec3 start = PlayerAt();
  engine::Vec3 cameraStart = CameraAt();
  EXPECT_NEAR(Speed(), 0, 1e-3);

  // The camera looks north, so the screen's right is the world's west (-x).
  Stick({1, 0});
  Step(1);
  EXPECT_LT(PlayerAt().x, start.x - 2) << "the stick walks the player to the screen's right";
  EXPECT_GT(Speed(), 0.25f) << "and the walk is animated";
  Stick({0, 0});
  Step(1);
  EXPECT_NEAR(Speed(), 0, 0.05f);
  EXPECT_NEAR(CameraAt().x - cameraStart.x, PlayerAt().x - start.x, 0.3f) << "the camera caught up";

  engine::Vec3 east = PlayerAt();
  auto& input = world->GetSystem<engine::Input>();
  input.KeyDown("W");
  Step(1);
  input.KeyUp("W");
  EXPECT_GT(PlayerAt().z, east.z + 2) << "the keys walk the player up the screen";
  EXPECT_NEAR(PlayerAt().x, east.x, 0.1f);
  Step(1);
  EXPECT_NEAR(CameraAt().z - cameraStart.z, PlayerAt().z - start.z, 0.3f);
}

TEST_F(ShelterKit, TheExitPadFillsWhileStoodOnKeepsItsCountAcrossARestartAndLeadsOn) {
  BootShipped("FlopHouse1");
  Arrive();
  BuyOut();
  engine::Vec3 pad = Find("Exit Next/Pad").transform().position();
  ASSERT_TRUE(WalkTo(pad));
  Step(0.5);
  ASSERT_TRUE(WalkTo(pad + engine::Vec3(0, 0, -4)));
  uint32_t count = ExitPad().capacity();
  EXPECT_GT(count, 3u);
  EXPECT_LT(count, ExitPad().MaxCapacity) << "half filled, the pad has not fired";
  Step(1);
  EXPECT_EQ(ExitPad().capacity(), count) << "a pad left alone keeps its count";
  EXPECT_GT(PadFill(), 0.05f);
  EXPECT_TRUE(Find("Exit Next/Gate").activeSelf());

  Restart("FlopHouse1");
  Step(0.2);
  EXPECT_EQ(ExitPad().capacity(), count) << "the count came back with the shelter";
  EXPECT_NEAR(PadFill(), static_cast<float>(count) / static_cast<float>(ExitPad().MaxCapacity), 1e-4)
      << "and the disc shows it";
  ASSERT_TRUE(StepUntil([&] { return Settled(); }, 6));

  // The rest of the fill opens the gate and takes the player to the second shelter.
  ASSERT_TRUE(WalkTo(pad));
  ASSERT_TRUE(StepUntil([&] { return world->activeScene().name() == "FlopHouse2"; }, 5));
  Restart("FlopHouse1");
  Step(0.2);
  EXPECT_EQ(ExitPad().capacity(), 0u) << "a pad that took the player on is empty on their return";
}

TEST_F(ShelterKit, TheCameraShowsTheWayOnOnceAndFollowsTheNewPlayerAfterAShelterChange) {
  BootShipped("FlopHouse1");
  Arrive();
  BuyOut();
  engine::Vec3 pad = Find("Exit Next/Pad").transform().position();
  ASSERT_TRUE(WalkTo(pad));
  ASSERT_TRUE(StepUntil([&] { return world->activeScene().name() == "FlopHouse2"; }, 5));

  // The second shelter's first visit shows its own exit pad, then the view returns to the
  // player of that shelter.
  Arrive("FlopHouse2");
  engine::Transform& player = Find("Player").transform();
  EXPECT_EQ(Director().MainCamera->follow.Get(), &player);
  Stick({1, 0});
  Step(1.5);
  Stick({0, 0});
  Step(1);
  engine::Vec3 offset = CameraAt() - player.position();
  EXPECT_NEAR(offset.x, 0, 0.3f) << "the camera stands behind the new player";

  // A second visit does not show the way on again: it has been seen.
  Restart("FlopHouse2");
  engine::Transform* wayBack = &Find("Exit Previous/Pad").transform();
  auto showsWayBack = [&] {
    engine::VirtualCamera* active = Director().ActiveCamera.Get();
    return active != nullptr && active->follow.Get() == wayBack;
  };
  EXPECT_FALSE(StepUntil(showsWayBack, 6));
}

TEST_F(ShelterKit, AWallBetweenTheCameraAndThePlayerFadesAndComesBack) {
  BootShipped("FlopHouse1");
  Arrive();
  auto* wall = Find("Wall South").GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(wall->tint.a, 1);
  ASSERT_TRUE(WalkTo({PlayerAt().x, 0, -11.2f}));
  Stick({0, -1});
  Step(1);
  Stick({0, 0});
  ASSERT_TRUE(StepUntil([&] { return wall->tint.a < 0.34f; }, 3)) << "the wall by the player fades";
  ASSERT_TRUE(WalkTo({PlayerAt().x, 0, -5}));
  EXPECT_TRUE(StepUntil([&] { return wall->tint.a == 1; }, 3)) << "and comes back once passed";
}

TEST_F(ShelterKit, TheSettingsCornerSwitchesSoundAndVibrationAndTheySurviveARestart) {
  BootShipped("FlopHouse1");
  Arrive();
  // The 540 by 960 screen shows the 1080 by 1920 design at half size.
  const engine::Vec2 open{492, 125};
  const engine::Vec2 music{145, 245};
  const engine::Vec2 vibration{395, 245};
  auto shows = [&](const std::string& path) { return Find("Settings Corner/" + path).activeSelf(); };
  EXPECT_FALSE(shows("Panel"));
  Tap(open);
  ASSERT_TRUE(shows("Panel"));
  engine::Vec3 before = PlayerAt();
  Tap(music);
  Tap(vibration);
  EXPECT_EQ(PlayerAt(), before) << "taps on the panel do not steer the player";
  EXPECT_EQ(mixer->VolumeDb(engine::AudioGroup::Music), -60);
  EXPECT_EQ(mixer->VolumeDb(engine::AudioGroup::Effects), 0);
  EXPECT_FALSE(game::HapticManager::Instance(*world)->IsHapticOn());
  EXPECT_TRUE(shows("Panel/Sound And Haptic Switches/Music/Off"));
  Tap({487, 245});
  EXPECT_FALSE(shows("Panel")) << "the X closes the panel";

  Restart("FlopHouse1");
  StepPastCover();
  Step(0.5);
  EXPECT_EQ(mixer->VolumeDb(engine::AudioGroup::Music), -60);
  EXPECT_FALSE(game::HapticManager::Instance(*world)->IsHapticOn());
  Tap(open);
  EXPECT_TRUE(shows("Panel/Sound And Haptic Switches/Music/Off"));
  EXPECT_FALSE(shows("Panel/Sound And Haptic Switches/Effects/Off"));
  EXPECT_TRUE(shows("Panel/Sound And Haptic Switches/Vibration/Off"));
}

}  // namespace
