#include <gtest/gtest.h>

#include "game/economy/hints/HintsManager.h"
#include "game/kit/movement/Player.h"
#include "game/shelter/incidents/FireIncident.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/LookAtConstraint.h"
#include "game/shelter/incidents/TrashCanDropIncident.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"
#include "support/ExpectLog.h"
#include "support/GameFixture.h"
#include "support/Steering.h"

namespace game {
namespace {

using IncidentsPlay = support::GameFixture;

/// Walks the player onto `target` and stands there until `done`, for at most `seconds`.
template <typename Done>
bool StandOn(support::GameFixture& run, engine::Transform& target, Done&& done, double seconds = 40) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (done()) break;
    engine::Transform* player = Player::GetTransform(*run.world);
    run.Stick(support::StickToward(*run.world, player->position(), target.position(), 0.4f));
    run.StepFrames(1);
  }
  run.Stick({0, 0});
  return done();
}

TEST_F(IncidentsPlay, AFireIsStartedSeenAndPutOutAndPausesShelterChangesAndQuitsMidFireLeaveNothingBehind) {
  BootShipped("IncidentYard");
  Step(1);
  auto fire = [&] { return world->FindFirst<FireIncident>(); };
  ASSERT_NE(fire(), nullptr);
  EXPECT_FALSE(fire()->Activated);
  Step(3);
  ASSERT_TRUE(fire()->Activated);
  EXPECT_TRUE(Find("Bedroom A/Fire/Flames").activeSelf());
  Step(1);
  ASSERT_NE(HintsManager::Instance(*world), nullptr);
  EXPECT_EQ(HintsManager::Instance(*world)->previousIncidentHint, fire()->HintData);
  EXPECT_EQ(HintsManager::Instance(*world)->currentPriority, HintsManager::HintPriority::Incident);
  IncidentsManager* scheduler = IncidentsManager::Instance(*world);
  ASSERT_NE(scheduler, nullptr);
  ASSERT_TRUE(scheduler->Arrow);
  EXPECT_TRUE(scheduler->Arrow->object().activeSelf());

  engine::Object& pad = Find("Bedroom A/Fire/Extinguish");
  ASSERT_TRUE(StandOn(*this, pad.transform(), [&] { return !fire()->Activated; }));
  Step(0.5);
  EXPECT_FALSE(Find("Bedroom A/Fire/Flames").activeSelf());
  EXPECT_FALSE(scheduler->Arrow->object().activeSelf());
  EXPECT_EQ(HintsManager::Instance(*world)->previousIncidentHint, nullptr);

  // Beside the pad the player is too near for a fire; walked off, a pause while the next fire
  // burns leaves the fire burning and the scheduler counting.
  scheduler->StartIncident(fire());
  EXPECT_FALSE(fire()->Activated);
  engine::Object& away = world->CreateObject("Away");
  away.transform().SetPosition({-4, 0, -8});
  StandOn(*this, away.transform(), [&] {
    return glm::distance(Player::GetTransform(*world)->position(), away.transform().position()) < 0.6f;
  });
  scheduler->StartIncident(fire());
  ASSERT_TRUE(fire()->Activated);
  world->ApplicationPause(true);
  world->ApplicationPause(false);
  float before = scheduler->eventRemainingTime;
  Step(2);
  EXPECT_LT(scheduler->eventRemainingTime, before);
  EXPECT_TRUE(fire()->Activated);

  // Leaving mid-fire: the new shelter's scheduler starts its own cycle and its own fire.
  engine::Handle<IncidentsManager> left(scheduler);
  ASSERT_TRUE(world->LoadScene("IncidentYard"));
  Step(1);
  ASSERT_NE(IncidentsManager::Instance(*world), nullptr);
  EXPECT_FALSE(left.IsAlive());
  EXPECT_EQ(HintsManager::Instance(*world)->currentPriority, HintsManager::HintPriority::Simple);
  EXPECT_FALSE(fire()->Activated);
  EXPECT_FALSE(Find("Bedroom A/Fire/Flames").activeSelf());
  Step(3);
  EXPECT_TRUE(fire()->Activated);

  // Quitting mid-fire, and the next run, go without a fault.
  Restart("IncidentYard");
  Step(4);
  EXPECT_TRUE(fire()->Activated);
}

TEST_F(IncidentsPlay, AHoboSentToTheTrashCanThrowsUntilThePlayerTasersItOnThePadAndTheTrashIsSweptUpOnFoot) {
  BootShipped("IncidentYard");
  Step(1);
  auto* trash = world->FindFirst<TrashCanDropIncident>();
  ASSERT_NE(trash, nullptr);
  IncidentsManager::Instance(*world)->StartIncident(trash);
  engine::Object* made = assets->Instantiate("Templates/Hobo", {-6, 0, 0}, engine::Quat(1, 0, 0, 0));
  ASSERT_NE(made, nullptr);
  auto& hobo = made->AddComponent<EventActor>();
  auto& lounge = world->FindFirst<TrashCanDropIncident>()->UsingEvent;
  lounge->LastActor = engine::Handle<EventActor>(&hobo);
  lounge->OnActivated.Raise();
  engine::Object& pad = Find("Trash Drop Incident").transform().Find("Pad")->object();
  Step(8);
  ASSERT_TRUE(pad.activeSelf());
  EXPECT_NE(world->Find("Trash"), nullptr);  // thrown about already

  ASSERT_TRUE(StandOn(*this, pad.transform(), [&] { return !trash->Activated; }));
  Step(0.5);
  EXPECT_FALSE(pad.activeSelf());
  EXPECT_FALSE(trash->RecruitedHobo);

  // What was thrown lies about until the player walks over it.
  Step(3);
  ASSERT_NE(world->Find("Trash"), nullptr);
  for (int piece = 0; piece < 40 && world->Find("Trash") != nullptr; ++piece) {
    engine::Handle<engine::Object> litter(world->Find("Trash"));
    StandOn(
        *this, litter->transform(), [&] { return !litter.IsAlive(); }, 10);
    EXPECT_FALSE(litter.IsAlive()) << "walked over, the trash is swept away";
  }
  EXPECT_EQ(world->Find("Trash"), nullptr);
}

}  // namespace
}  // namespace game
