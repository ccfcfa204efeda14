/*
 * Drives scene exits by calling OnTriggerEnter by hand in place of physics contacts. The fixture
 * rebuilds a player and an exit for each scene it enters, so a move replaces both objects. Covers
 * come either from the bound IOverlayUi or, with none bound, from a content template. Stepping
 * frames lets the exit's wait run out, after which the tests look at the active scene, the pending
 * flag and whether the cover is still alive.
 */
#include "game/framework/scene/SceneChangeTrigger.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "game/framework/scene/IOverlayUi.h"
#include "game/framework/scene/IPlayerLocator.h"
#include "game/framework/scene/LoadingUI.h"
#include "game/framework/scene/SceneFlowFixture.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace game::testing_scene {
namespace {

using support::ExpectLog;

/// Stands in for the run-wide interface root: overlays go into the scene that is never unloaded.
class KeptOverlays : public IOverlayUi {
 public:
  explicit KeptOverlays(engine::World& world) : world_(world) {}
  engine::Object* PlaceOverlay(std::string_view path) override {
    engine::Object& overlay = world_.CreateObject(std::string(path));
    // Without this the overlay would go down with the old scene, and the test could not tell
    // whether the exit removes its cover itself.
    world_.KeepAcrossLoads(overlay);
    overlay.AddComponent<LoadingUI>();
    placed.emplace_back(&overlay);
    return &overlay;
  }
  // Handles and not pointers, because the overlays are destroyed while the tests still ask about
  // them.
  std::vector<engine::Handle<engine::Object>> placed;

 private:
  engine::World& world_;
};

class FixedPlayer : public IPlayerLocator {
 public:
  engine::Transform* PlayerTransform() override { return player; }
  engine::Transform* player = nullptr;
};

/// Each shelter has a player and one exit; the exit's direction is set per test.
class ExitTest : public SceneFlowTest {
 protected:
  ExitTest() {
    // Runs for each scene loaded, also for the one a move arrives in, so `exitLeadsOn` must be set
    // before Enter.
    build = [this](engine::World& w, engine::Scene&) {
      engine::Object& player = w.CreateObject("Player");
      player.layer = w.LayerIndex("PLAYER");
      w.CreateObject("Exit").AddComponent<SceneChangeTrigger>(
          [&](SceneChangeTrigger& exit) { exit.nextScene = exitLeadsOn; });
    };
  }
  // Looks the exit up on each call, since a reference kept over a load would point into the
  // unloaded scene.
  SceneChangeTrigger& Exit() { return *world.Find("Exit")->GetComponent<SceneChangeTrigger>(); }
  engine::Transform& Player() { return world.Find("Player")->transform(); }
  int Alive(const std::vector<engine::Handle<engine::Object>>& overlays) {
    int alive = 0;
    for (const auto& overlay : overlays) alive += overlay.IsAlive() ? 1 : 0;
    return alive;
  }

  bool exitLeadsOn = true;
  KeptOverlays overlays{world};
};

TEST_F(ExitTest, OneContactMakesOneMoveAndItsCoverGoesOnceTheNextShelterHasLoaded) {
  world.services.Bind<IOverlayUi>(&overlays);
  int before = 0;
  feature->BeforeSceneLoaded.Add([&] { ++before; });
  Enter("FlopHouse1");

  Exit().OnTriggerEnter(Player());
  // Ten frames of 1/60 s are about 0.17 s, well inside the 0.5 s wait, so the second contact meets
  // a pending change.
  Frames(10);
  Exit().OnTriggerEnter(Player());  // still waiting: ignored
  EXPECT_EQ(overlays.placed.size(), 1u);
  EXPECT_EQ(world.activeScene().name(), "FlopHouse1");
  Frames(30);  // the overlay starts, the wait of 0.5 s ends and the move is made

  EXPECT_EQ(world.activeScene().name(), "FlopHouse2");
  EXPECT_EQ(before, 1);
  EXPECT_EQ(overlays.placed.size(), 1u);
  // The cover outlives the load itself; one more frame is allowed for it to go.
  Frames(1);
  EXPECT_EQ(Alive(overlays.placed), 0);
}

TEST_F(ExitTest, ARefusedMoveTakesItsCoverAwayAndTheExitCanBeTriedAgain) {
  // Without an interface root the cover is made from its template in the shelter itself.
  support::TempContent content;
  content.Write("UI/Loading/LoadingUI",
                {{"object", {{"name", "LoadingUI"}, {"components", {{{"type", "LoadingUI"}}}}}}});
  // The template names its component by the text "LoadingUI", so the type has to be registered
  // before the cover is built from it.
  world.types.Add<LoadingUI>();
  engine::Assets assets(world, content.root());
  world.services.Bind<engine::Assets>(&assets);
  // FlopHouse1 is the first entry of the map, so an exit leading back aims at position -1 and the
  // move is refused.
  exitLeadsOn = false;
  Enter("FlopHouse1");

  Exit().OnTriggerEnter(Player());
  engine::Handle<engine::Object> cover(world.Find("LoadingUI"));
  ASSERT_TRUE(cover.IsAlive());
  EXPECT_TRUE(Exit().IsChangePending());
  Frames(40);

  EXPECT_FALSE(cover.IsAlive());
  EXPECT_FALSE(Exit().IsChangePending());
  EXPECT_EQ(world.activeScene().name(), "FlopHouse1");
  EXPECT_TRUE(ExpectLog::Contains(engine::LogLevel::Warning, "Scene transition not possible."));
  Exit().OnTriggerEnter(Player());
  EXPECT_NE(world.Find("LoadingUI"), nullptr);
  EXPECT_TRUE(Exit().IsChangePending());
}

TEST_F(ExitTest, OnlyThePlayerOnItsLayerUsesAnExit) {
  world.services.Bind<IOverlayUi>(&overlays);
  FixedPlayer locator;
  world.services.Bind<IPlayerLocator>(&locator);
  Enter("FlopHouse1");
  engine::Object& visitor = world.CreateObject("Visitor");
  engine::Object& lookalike = world.CreateObject("Lookalike");
  lookalike.layer = world.LayerIndex("PLAYER");
  // Can only be set after Enter, which creates the player.
  locator.player = &Player();

  // The visitor fails on both counts, and the lookalike has the right layer but is not the located
  // player. Below, the real player on layer 0 is turned away too: identity and layer must both
  // match.
  Exit().OnTriggerEnter(visitor.transform());
  Exit().OnTriggerEnter(lookalike.transform());
  EXPECT_FALSE(Exit().IsChangePending());
  Player().object().layer = 0;
  Exit().OnTriggerEnter(Player());
  EXPECT_FALSE(Exit().IsChangePending());

  Player().object().layer = world.LayerIndex("PLAYER");
  Exit().OnTriggerEnter(Player());
  EXPECT_TRUE(Exit().IsChangePending());
  // One overlay after four contacts: the three ignored ones placed none.
  EXPECT_EQ(overlays.placed.size(), 1u);
}

}  // namespace
}  // namespace game::testing_scene
