/*
 * Boots the game through the fixture, lets time pass in steps and checks what is then in the
 * world. Each test steps three seconds from the boot and asserts that FlopHouse1 is active before
 * it goes on, since all that follows depends on the first shelter being loaded.
 */
#include "game/boot/Client.h"

#include <gtest/gtest.h>

#include "game/framework/ads/AfkFeature.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/kit/movement/MovementConfig.h"
#include "game/meta/delayed_unlocks/LoadingScreen.h"
#include "support/GameFixture.h"
#include "support/WayOn.h"

namespace game {
namespace {

using ClientRun = support::GameFixture;

TEST_F(ClientRun, TheRootIsMadeOnceAsTheFirstShelterOpensAndLastsTheRun) {
  BootShipped();
  EXPECT_EQ(world->activeScene().name(), "LoadApp");
  EXPECT_EQ(Client::BaseInstance(*world), nullptr);  // not in the boot scene
  Step(3);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  Client* root = Client::BaseInstance(*world);
  ASSERT_NE(root, nullptr);
  EXPECT_NE(world->services.Get<RuntimeUIFeature>(), nullptr);
  EXPECT_NE(world->services.Get<ISaveFeature>(), nullptr);

  // The handler holds a reference to this local and isn't removed, so it goes on counting through
  // the later steps of the test. Half a second must bring more than 20 updates.
  int frames = 0;
  world->services.Get<MonoFeature>()->OnUpdate.Add([&](float) { ++frames; });
  Step(0.5);
  EXPECT_GT(frames, 20);

  ASSERT_TRUE(world->services.Get<SceneFeature>()->GoToNextFlopHouse());
  Step(0.2);
  EXPECT_EQ(world->activeScene().name(), "FlopHouse2");
  EXPECT_EQ(world->FindAll<LoadingScreenController>().size(), 1u) << "the load puts the cover up";
  Step(1);
  EXPECT_EQ(world->Find("LoadingScreen"), nullptr) << "each cover lifts by itself";
  EXPECT_EQ(Client::BaseInstance(*world), root);
  EXPECT_EQ(world->FindAll<Client>().size(), 1u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ClientRun, ARemoteValueChangesAConfigurationAssetOnceTheFetchCompletes) {
  // Set before the boot, so that the fetch finds it; the text 7.5 must reach the asset's Speed as
  // a float.
  publisher.SetRemoteValue("PlayerMovement_Speed", "7.5");
  BootShipped();
  Step(3);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  auto movement = assets->Load<MovementConfig>("Configs/PlayerMovement");
  ASSERT_NE(movement, nullptr);
  EXPECT_FLOAT_EQ(movement->Speed, 7.5f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ClientRun, TheIdleWarningComesAfterAMinuteStillAndATapDismissesIt) {
  BootShipped();
  Step(3);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  auto* afk = world->services.Get<AfkFeature>();
  ASSERT_NE(afk, nullptr);
  Step(30);
  ASSERT_NE(afk->warning(), nullptr);
  EXPECT_FALSE(afk->warning()->activeInHierarchy());
  // Together with the 30 seconds before, this makes 65 without input in the shelter, past the
  // minute; at 30 the warning was still hidden.
  Step(35);
  EXPECT_TRUE(afk->IsAFK);
  EXPECT_TRUE(afk->warning()->activeInHierarchy());
  EXPECT_EQ(world->time.timeScale, 0);
  Tap({270, 120});  // on the dimmer, above the card
  // The tap has to work while timeScale is 0, so the dismissal can't wait on scaled time.
  Step(0.5);
  EXPECT_FALSE(afk->IsAFK);
  EXPECT_FALSE(afk->warning()->activeInHierarchy());
  EXPECT_EQ(world->time.timeScale, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ClientRun, ThePlayerWalksOutToTheSecondShelterAndARestartResumesThere) {
  BootShipped();
  Step(3);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  ASSERT_TRUE(support::OpenTheWayOn(*world));
  Step(8);
  // The exit is a gap in the north wall at x = 4; the camera looks north, so the world's +x is
  // the screen's left.
  engine::Vec3 from = Find("Player").transform().position();
  // The target lies one unit beyond the exit, so that the player walks through the gap and not
  // just up to it.
  engine::Vec3 to = Find("Exit Next").transform().position() + engine::Vec3(0, 0, 1);
  engine::Vec3 way = glm::normalize(to - from);
  Stick({-way.x, way.z});
  // Goes frame by frame to let go of the stick as soon as the scene changes; 720 frames bound the
  // walk if it never does.
  for (int i = 0; i < 12 * 60 && world->activeScene().name() == "FlopHouse1"; ++i) StepFrames(1);
  Stick({0, 0});
  Step(1);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse2");
  EXPECT_EQ(world->FindAll<Client>().size(), 1u);

  // A new run on the same device goes back to where the last one was left.
  Restart();
  Step(3);
  EXPECT_EQ(world->activeScene().name(), "FlopHouse2");
}

}  // namespace
}  // namespace game
