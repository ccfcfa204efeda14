/*
 * Drives the developer panel and its frame rate counter. The panel is instantiated by hand,
 * because the shipped configuration leaves it out, and its cheats are judged by their effect on
 * the player's movement and collider, the world's time scale and the floor's incident scheduler.
 * The counter is tested alone in a bare world, with its fields set directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/kit/movement/MovementController.h"
#include "game/meta/dev_tools/DebugComponents.h"
#include "game/meta/dev_tools/DevToolsController.h"
#include "game/shelter/incidents/FireIncident.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "support/ExpectLog.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class DevTools : public support::GameFixture {};

TEST_F(DevTools, ThePanelIsOffInTheShippedGameAndItsCheatsWorkOnThePlayer) {
  BootShipped("FlopHouse1");
  Step(1);
  EXPECT_EQ(world->Find("DevTools"), nullptr) << "the shipped switch is off";

  // The panel as the switched-on configuration makes it.
  auto* assets = world->services.Get<engine::Assets>();
  engine::Object* made = assets->Instantiate("UI/Common/DevTools");
  ASSERT_NE(made, nullptr);
  Step(0.1);
  auto& tools = *made->GetComponent<DevToolsController>();
  auto& movement = *Find("Player").GetComponent<MovementController>();
  auto& collider = *Find("Player").GetComponent<engine::Collider>();
  movement.ActivateSpeedBoost(true);
  // The argument is the multiple of the player's speed that is added as a bonus: with 2, a speed
  // of 5 gains 10. A second call with the same 2 switches the mode off and takes the bonus to 0,
  // even though a speed boost was activated beforehand.
  tools.FlashMode(2);
  EXPECT_FLOAT_EQ(movement.BonusSpeed(), 2 * movement.Speed());
  tools.FlashMode(2);
  EXPECT_FALSE(tools.IsFlashMode);
  EXPECT_FLOAT_EQ(movement.BonusSpeed(), 0);
  // Flash goes on again so that mercury has a mode to clear; switching mercury off afterwards must
  // not bring flash back.
  tools.FlashMode(2);
  tools.MercuryMode();
  EXPECT_FALSE(tools.IsFlashMode) << "mercury clears flash";
  EXPECT_TRUE(tools.IsMercuryMode);
  // The scale is 1/64, so one second of game time lasts 64 real seconds.
  EXPECT_FLOAT_EQ(world->time.timeScale, 0.015625f);
  tools.MercuryMode();
  EXPECT_FALSE(tools.IsFlashMode);
  EXPECT_FLOAT_EQ(world->time.timeScale, 1);
  tools.GhostMode();
  EXPECT_TRUE(collider.isTrigger) << "the player walks through walls";
  tools.GhostMode();
  EXPECT_FALSE(collider.isTrigger);
}

TEST_F(DevTools, StartByNameReachesTheSchedulerOfTheFloorAndOnlyLogsWhereThereIsNone) {
  auto panel = [this]() -> DevToolsController& {
    engine::Object* made = world->services.Get<engine::Assets>()->Instantiate("UI/Common/DevTools");
    EXPECT_NE(made, nullptr);
    Step(0.1);
    return *made->GetComponent<DevToolsController>();
  };
  // Its rooms bought, the first shelter's trouble begins; before that it has no scheduler.
  BootShipped("FlopHouse1");
  // Announced before the call, so that the error it logs counts as expected.
  support::ExpectLog::Error(" Not Found");
  panel().StartIncidentByName("Fire Incident");

  // The second shelter, with its kitchen open to burn.
  auto buy = [&](const std::string& name) {
    for (BuyController* pad : world->FindAll<BuyController>(true))
      if (pad->object().name == name) pad->ActivateWithoutShow();
  };
  Restart("FlopHouse2");
  buy("Soup Kitchen Pad");
  Step(0.5);
  DevToolsController& tools = panel();
  auto* fire = world->FindFirst<FireIncident>();
  ASSERT_NE(fire, nullptr);
  tools.StartIncidentByName("No Such Incident");
  EXPECT_FALSE(fire->Activated);
  tools.StartIncidentByName("Fire Incident");
  EXPECT_TRUE(fire->Activated) << "started at once, before its turn in the cycle";

  // The panel lives across loads and takes the next floor's scheduler.
  world->KeepAcrossLoads(tools.object());
  // The panel was marked to survive the load, so the reference taken on the previous floor stays
  // valid, while the scheduler has to be looked up again.
  ASSERT_TRUE(world->LoadScene("FlopHouse2"));
  StepPastCover();
  buy("Emergency Room Pad");
  auto* scheduler = IncidentsManager::Instance(*world);
  ASSERT_NE(scheduler, nullptr);
  tools.StartEventByName("No Such Event");
  EXPECT_FALSE(scheduler->eventActive);
  tools.StartEventByName("Emergency Room");
  EXPECT_TRUE(scheduler->eventActive);
}

TEST(FpsCounter, ColoursHalfWayAtThirtyFiveAndKeepsItsTextWithoutARate) {
  engine::World world;
  world.types.Add<engine::Component>();
  engine::Object& object = world.CreateObject("fps");
  auto& label = object.AddComponent<engine::Label>();
  auto& counter = object.AddComponent<FpsCounterController>();
  counter.text = &label;
  label.SetText("kept");
  counter.Tick(0);
  EXPECT_EQ(label.text, "kept") << "a smoothed frame time of 0 has no rate";
  // The smoothed time and the new frame are both 1/35 s, so smoothing has nothing to move: the
  // rate reads 35 and the colour position lands at 0.5.
  counter.smoothedFrameTime = 1.0f / 35;
  counter.Tick(1.0f / 35);
  EXPECT_NEAR(counter.colourPosition, 0.5f, 1e-3f);
  EXPECT_EQ(label.text, "35");
}

}  // namespace
}  // namespace game
