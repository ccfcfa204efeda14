#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Zones.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/carry/ObjectGetter.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/shelter/events/EmergencyRoom.h"
#include "game/shelter/events/PandemicIncident.h"
#include "game/shelter/events/StageRoom.h"
#include "game/shelter/points/PointWithRadius.h"
#include "play/SecondShelter.h"
#include "support/ExpectLog.h"

namespace {

using play::SecondShelterEvents;

TEST_F(SecondShelterEvents, TheEmergencyRoomIsWonOnFootAndPays) {
  room->patientCheckpoints[0].goal = 1;
  room->patientCheckpoints[1].goal = 2;
  room->patientCheckpoints[2].goal = 3;
  ASSERT_TRUE(room->TryStartEvent(&Scheduler()));
  ASSERT_TRUE(StepUntil([&] { return Bars() == 1; }, 5));
  for (int trips = 0; trips < 8 && room->curedPatients < 3 && Scheduler().eventActive; ++trips) {
    ASSERT_TRUE(StepUntil([&] { return !WaitingBeds().empty(); }, 30));
    ASSERT_NO_FATAL_FAILURE(HealOneOnFoot());
  }
  ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 5))
      << room->curedPatients << " cured of " << room->spawnedPatients;
  EXPECT_EQ(room->currentCheckpointIndex(), 3);
  EXPECT_EQ(Bars(), 0u);
  EXPECT_EQ(Get<game::MoneyStack>("Emergency Room Money").MoneyAmount, room->earnedMoney() / 5);
  EXPECT_TRUE(CollectOnFoot("Emergency Room Money")) << "the reward is collected";
}

TEST_F(SecondShelterEvents, EachEventLostRunsOutItsTimeAndItsOfferProlongsIt) {
  for (bool take : {false, true}) {
    SCOPED_TRACE(take ? "prolonged" : "lost");
    // The emergency room: one patient healed, then the clock runs out.
    int moneyBefore = Get<game::MoneyStack>("Emergency Room Money").MoneyAmount;
    ASSERT_TRUE(room->TryStartEvent(&Scheduler()));
    ASSERT_TRUE(StepUntil([&] { return !WaitingBeds().empty(); }, 30));
    ASSERT_NO_FATAL_FAILURE(HealOneOnFoot());
    ASSERT_TRUE(StepUntil([&] { return Banner().IsBannerActive(); }, 90)) << "the time ran out";
    if (take) {
      Banner().PlayRewardedVideo();
    } else {
      Banner().CloseBanner();
    }
    ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 10));
    // One patient passes no goal; the offer heals the rest, which pays the last goal.
    EXPECT_EQ(room->currentCheckpointIndex(), take ? 3 : 0);
    if (take) {
      EXPECT_GT(Get<game::MoneyStack>("Emergency Room Money").MoneyAmount, moneyBefore) << "the prolong pays";
    }
    EXPECT_EQ(Bars(), 0u);
    StepUntil([&] { return world->FindAll<game::EmergencyRoom>().size() == 1 && WaitingBeds().empty(); }, 30);

    // The pandemic, with the emergency room idle: nobody is taken to the car in time.
    auto& pandemic = Get<game::PandemicIncident>("Pandemic");
    int pandemicBefore = Get<game::MoneyStack>("Pandemic Money").MoneyAmount;
    ASSERT_TRUE(pandemic.TryStartEvent(&Scheduler()));
    ASSERT_TRUE(StepUntil([&] { return Banner().IsBannerActive(); }, 90));
    if (take) {
      Banner().PlayRewardedVideo();
    } else {
      Banner().CloseBanner();
    }
    ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 10));
    EXPECT_EQ(pandemic.progress.currentCheckpointIndex, take ? 3 : 0);
    if (take) {
      EXPECT_GT(Get<game::MoneyStack>("Pandemic Money").MoneyAmount, pandemicBefore);
    }
    EXPECT_EQ(Bars(), 0u);
  }
}

TEST_F(SecondShelterEvents, TheSickComeOutWhereNoBinTakesThemFromThePlayersArms) {
  // A sick hobo picked up where it appears would be lost at once to a bin that takes anything
  // (the emergency room's, for a wrong medicine) if the two were close: the player's body
  // reaches half a metre into a zone.
  constexpr float kBody = 0.5f;
  auto& pandemic = Get<game::PandemicIncident>("Pandemic");
  ASSERT_FALSE(pandemic.SpawnPoints.empty());
  for (const auto& held : pandemic.SpawnPoints) {
    game::PointWithRadius& spawn = *held.Get();
    SCOPED_TRACE(spawn.object().name);
    for (game::TrashCan* bin : world->FindAll<game::TrashCan>()) {
      engine::Object* zone = autoplay::StandZone(bin->object());
      if (zone == nullptr || bin->Filter) continue;
      for (int step = 0; step <= 16; ++step) {
        float angle = glm::radians(22.5f * static_cast<float>(step));
        float reach = step == 16 ? 0 : spawn.Radius;
        engine::Vec3 at =
            spawn.transform().position() + engine::Vec3(reach * std::cos(angle), 0, reach * std::sin(angle));
        EXPECT_FALSE(autoplay::InsideZone(*zone, at, -kBody))
            << "the bin " << bin->object().name << " takes the sick";
      }
    }
  }
}

TEST_F(SecondShelterEvents, ThePandemicIsWonOnFootAndPays) {
  auto& pandemic = Get<game::PandemicIncident>("Pandemic");
  pandemic.HobosSpawnCount = 4;
  ASSERT_TRUE(pandemic.TryStartEvent(&Scheduler()));
  ASSERT_TRUE(StepUntil(
      [&] { return static_cast<int>(pandemic.hobos.size()) == pandemic.correctedSpawnCount && Bars() == 1; },
      10));
  const engine::Vec3 car = Find("Pandemic/Car/Drop Zone").transform().position();
  // Catch the sick one by one, walking into each, and take a full carry (or the last) to the car.
  for (int legs = 0; legs < 60 && Scheduler().eventActive; ++legs) {
    engine::Transform* nearest = pandemic.NearestHobo.Get();
    if (nearest != nullptr && pandemic.ShowHobo) {
      Go(nearest->position(), 2);
    } else {
      Go(car);
      StepUntil([&] { return PlayerCarry().isEmpty(); }, 5);
    }
  }
  ASSERT_FALSE(Scheduler().eventActive) << pandemic.HobosCount << " of " << pandemic.correctedSpawnCount;
  EXPECT_EQ(pandemic.HobosCount, pandemic.correctedSpawnCount);
  EXPECT_EQ(pandemic.progress.currentCheckpointIndex, 3);
  EXPECT_EQ(Bars(), 0u);
  EXPECT_EQ(Get<game::MoneyStack>("Pandemic Money").MoneyAmount, pandemic.correctedMaxReward);
  // The stack stands beyond the car: round its north end.
  const engine::Vec3 stack = Find("Pandemic Money").transform().position();
  EXPECT_TRUE(CollectOnFoot("Pandemic Money", engine::Vec3{stack.x - 0.8f, 0, car.z + 4.9f}))
      << "the reward is collected";
}

TEST_F(SecondShelterEvents, TheStageIsWonOnFootAndPays) {
  auto& stage = Get<game::StageRoom>("Stage");
  ASSERT_TRUE(stage.firstRun) << "its pad makes the first full stack play at once";
  const engine::Vec3 desk = Find("Stage Ticket Desk").transform().position();
  const engine::Vec3 input = Find("Stage/Ticket Input").transform().position();
  // Tickets from the desk, then into the stage's stack, which takes from the arms whenever
  // the fans' buying leaves it room; until `done`.
  auto supply = [&](const std::function<bool()>& done) {
    for (int runs = 0; runs < 40 && !done(); ++runs) {
      Go({desk.x, 0, desk.z - 0.9f});
      StepUntil([&] { return !PlayerCarry().HaveSpace(); }, 6);
      Go(input);
      StepUntil([&] { return PlayerCarry().isEmpty() || done(); }, 12);
    }
  };
  // The shipped goals, met twice: the first concert, which plays as soon as the stack is full,
  // and a later one whose countdown runs out while the player is away at the desk, so that the
  // fans come while nobody brings tickets and the performance waits for the player.
  for (int concert = 0; concert < 2; ++concert) {
    SCOPED_TRACE(concert == 0 ? "the first concert" : "a later concert");
    bool started = false;
    supply([&] {
      started = started || stage.eventActive;
      return started && !Scheduler().eventActive;
    });
    ASSERT_TRUE(started);
    ASSERT_TRUE(StepUntil([&] { return !Scheduler().eventActive; }, 60)) << stage.selledTickets << " sold";
    EXPECT_EQ(stage.progress.currentCheckpointIndex, 3) << stage.selledTickets << " sold";
    EXPECT_EQ(Bars(), 0u);
    if (concert == 1) break;
    EXPECT_GT(Get<game::MoneyStack>("Stage Money").MoneyAmount, 0);
    EXPECT_TRUE(CollectOnFoot("Stage Money")) << "the reward is collected";
    supply([&] { return stage.ticketStack->isFull(); });
    Go({desk.x, 0, desk.z - 0.9f});
    Scheduler().InstantStartEvent(&stage);
    ASSERT_TRUE(Scheduler().eventActive) << "a full stack starts the countdown";
    stage.countdown = 1;
    // Away from the hall while the celebrity comes on and the fans queue.
    StepUntil([] { return false; }, 20);
  }
}

}  // namespace
