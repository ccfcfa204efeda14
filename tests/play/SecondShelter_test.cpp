#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/carry/PickUp.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/hints/BuyControllerHint.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/framework/ads/AfkFeature.h"
#include "game/shelter/events/EmergencyRoom.h"
#include "game/shelter/events/EventSlider.h"
#include "game/shelter/events/MedicalBed.h"
#include "game/shelter/events/Medicine.h"
#include "game/shelter/events/PandemicIncident.h"
#include "game/shelter/events/StageRoom.h"
#include "game/shelter/incidents/FireIncident.h"
#include "game/shelter/incidents/FoodFightIncident.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/LookAtConstraint.h"
#include "game/shelter/incidents/QueueIncident.h"
#include "game/shelter/incidents/RoomAnarchyIncident.h"
#include "game/shelter/incidents/SmellyHoboIncident.h"
#include "game/shelter/incidents/TrashCanDropIncident.h"
#include "play/Steering.h"

namespace {

/// The second shelter as a player meets it: booted straight into it, paid for with money the
/// test grants, and played with the stick.
class SecondShelter : public play::Steering {
 protected:
  void Open() {
    BootShipped("FlopHouse2");
    // The waits here are minutes long, and a real player's thumb would touch the screen now
    // and then: the idle guard would otherwise stop game time.
    world->services.Get<game::AfkFeature>()->OffAfk();
    Step(1);
  }
  void Grant(int amount) {
    game::MoneyManager::BaseInstance(*world)->Add(amount, game::MoneySourceType::Other);
  }

  /// The buy pads on show that are still for sale.
  std::vector<game::BuyController*> PadsOnShow() {
    std::vector<game::BuyController*> shown;
    for (game::BuyController* pad : world->FindAll<game::BuyController>())
      if (!pad->IsBought() && pad->object().activeInHierarchy()) shown.push_back(pad);
    return shown;
  }

  /// Walks to `target` as a player would here: along the hall's middle aisle (every room opens
  /// onto it), through the doorway to the wing and up or down the wing's west side, rather
  /// than through walls and furniture.
  bool Go(engine::Vec3 target, double limitSeconds = 20) {
    const engine::Vec3 at = Player().transform().position();
    auto inWing = [](engine::Vec3 p) { return p.x > kWingEdge; };
    // The north-east corner of the hall is reached from the south, clear of the recycle room.
    const float approach = target.z > 7 && target.x > 3 ? 6.2f : target.z;
    std::vector<engine::Vec3> legs;
    if (inWing(at)) {
      legs.push_back({kWingAisle, 0, at.z});
      if (!inWing(target))
        legs.insert(legs.end(), {{kWingAisle, 0, kDoorZ}, {kWingEdge + 1.2f, 0, kDoorZ}, {0, 0, kDoorZ}});
    } else {
      legs.push_back({0, 0, at.z});
      if (inWing(target))
        legs.insert(legs.end(), {{0, 0, kDoorZ}, {kWingEdge + 1.2f, 0, kDoorZ}, {kWingAisle, 0, kDoorZ}});
    }
    if (inWing(target)) {
      legs.push_back({kWingAisle, 0, target.z});
    } else {
      legs.insert(legs.end(), {{0, 0, approach}, {target.x, 0, approach}});
    }
    for (engine::Vec3 leg : legs) WalkTo(leg, limitSeconds);
    return WalkTo(target, limitSeconds);
  }
  /// Stands on the pad, reached on foot, until it is bought.
  bool BuyOnFoot(const std::string& name) {
    auto* pad = Find(name).GetComponent<game::BuyController>();
    Grant(pad->MaxCapacityValue() + 10);
    Go(pad->transform().position());
    return StepUntil([&] { return pad->IsBought(); }, 40);
  }
  /// Buys the next pad on show, on foot: the open stage's optional pads first, then its
  /// mandatory one, which is the pad with a hint card.
  void BuyNext() {
    game::BuyController* hinted = nullptr;
    game::BuyController* next = nullptr;
    for (game::BuyController* pad : PadsOnShow()) {
      auto* hint = pad->object().GetComponent<game::BuyControllerHint>();
      (hint != nullptr && !hint->HintText.empty() ? hinted : next) = pad;
    }
    ASSERT_NE(hinted, nullptr) << "no pad on show says what to do next";
    const std::string name = (next != nullptr ? next : hinted)->object().name;
    ASSERT_TRUE(BuyOnFoot(name)) << name << " could not be bought on foot";
    EXPECT_FALSE(Active(name));
  }
  /// Buys pads in turn until `last` is bought.
  void BuyThrough(const std::string& last) {
    for (int pads = 0; pads < 40 && !world->FindAll<game::BuyController>(true).empty(); ++pads) {
      bool done = false;
      for (game::BuyController* pad : world->FindAll<game::BuyController>(true))
        done = done || (pad->object().name == last && pad->IsBought());
      if (done) return;
      ASSERT_NO_FATAL_FAILURE(BuyNext());
    }
  }

  void Buy(const std::vector<std::string>& names) {
    for (const std::string& name : names)
      ASSERT_TRUE(BuyOnFoot(name)) << name << " is bought by standing on it";
  }

  static constexpr float kWingEdge = 8;
  static constexpr float kDoorZ = 4;
  static constexpr float kWingAisle = 11.2f;

  /// The stages in order up to and including the pads that open the hall's four rooms.
  void OpenTheHall() {
    Buy({"Sofa Pad", "Soup Kitchen Pad", "Dormitory Pad", "Bunks Pad", "Washroom Pad", "Kitchen Cleaner Pad",
         "Barbershop Pad"});
  }

  /// Walks the player onto `target` and keeps it there until `done`, for at most `seconds`.
  bool StandUntil(const std::string& target, const std::function<bool()>& done, double seconds = 60) {
    Go(Find(target).transform().position(), 30);
    return StepUntil(done, seconds);
  }

  template <typename T>
  T& Get(const std::string& name) {
    T* found = Find(name).GetComponent<T>();
    if (found == nullptr) throw std::runtime_error("no such component on " + name);
    return *found;
  }
  game::IncidentsManager& Scheduler() { return *game::IncidentsManager::Instance(*world); }
  game::Carry& PlayerCarry() { return Get<game::Carry>("Player"); }
  size_t Bars() { return world->FindAll<game::EventSlider>().size(); }
  game::RewardedVideoBannerManager& Banner() {
    return Get<game::RewardedVideoBannerManager>("RV Banner Manager");
  }
};

TEST_F(SecondShelter, EveryPadIsWalkedToAndBoughtInTurnAndAHintAlwaysSaysWhatToBuyNext) {
  Open();
  const size_t total = world->FindAll<game::BuyController>(true).size();
  EXPECT_GE(total, 30u);
  ASSERT_FALSE(PadsOnShow().empty());
  EXPECT_EQ(PadsOnShow()[0]->object().name, "Sofa Pad") << "a newcomer starts beside the sofa's pad";

  int bought = 0;
  while (!PadsOnShow().empty() && bought <= static_cast<int>(total)) {
    ASSERT_NO_FATAL_FAILURE(BuyNext()) << "after " << bought << " pads";
    ++bought;
  }
  size_t paid = 0;
  for (game::BuyController* pad : world->FindAll<game::BuyController>(true)) paid += pad->IsBought() ? 1 : 0;
  EXPECT_EQ(paid, total) << "the purchase sequence reaches every pad";

  // What the pads bought stands in the shelter.
  for (const char* opened : {"Kitchen", "More Beds", "Shower", "Barbershop", "Recycle Room",
                             "Kitchen Cleaner", "Dorm Cleaner", "Emergency Room", "Stage", "Reading Table"})
    EXPECT_TRUE(Active(opened)) << opened;
  EXPECT_TRUE(Get<game::MedicalBed>("Emergency Room/Bed 4").isActive);
}

// The scheduler of the shipped shelter starts an incident by itself; then each kind is started
// in turn and resolved as a player does, by walking there and standing on its pad (or, for
// a zone whose hobos the player admits, at its reception until the trouble shows).
TEST_F(SecondShelter, TheSchedulerStartsIncidentsAndEachIsResolvedByWalkingAndStanding) {
  Open();
  OpenTheHall();
  Go({-3.6, 0, -6.8});

  auto running = [&]() -> game::Incident* {
    for (game::Incident* incident : world->FindAll<game::Incident>())
      if (incident->Activated) return incident;
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return running() != nullptr; }, 960)) << "the scheduler starts an incident";

  struct Resolution {
    std::string incident;
    std::function<bool()> resolve;
  };
  auto fire = [&] { return &Get<game::FireIncident>("Fire Incident"); };
  auto byPad = [&](const std::string& admitAt, const std::string& pad, game::Incident* incident) {
    if (!admitAt.empty())
      StandUntil(
          admitAt, [&] { return Active(pad); }, 300);
    return StandUntil(pad, [&] { return !incident->Activated; });
  };
  const std::vector<Resolution> kinds = {
      {"Fire Incident", [&] { return byPad("", "Kitchen/Fire/Extinguish", fire()); }},
      {"Room Anarchy Incident",
       [&] {
         return byPad("Sleeping Area Zone/Fittings/Reception", "Sleeping Area/Anarchy/Restore Order",
                      &Get<game::Incident>("Room Anarchy Incident"));
       }},
      {"Food Fight Incident",
       [&] {
         auto& fight = Get<game::Incident>("Food Fight Incident");
         return StepUntil(
             [&] {
               if (!fight.Activated) return true;
               if (world->Find("Fight Group") != nullptr)
                 StandUntil(
                     "Fight Group/Pad", [] { return false; }, 0.5);
               return !fight.Activated;
             },
             120);
       }},
  };

  // First whatever the scheduler chose, then the others.
  std::string first = running()->object().name;
  for (const Resolution& kind : kinds) {
    if (kind.incident != first) continue;
    SCOPED_TRACE(kind.incident + ", started by the scheduler");
    EXPECT_TRUE(kind.resolve());
  }
  for (const Resolution& kind : kinds) {
    SCOPED_TRACE(kind.incident);
    Go({-3.6, 0, -6.8});
    Step(1);
    auto& incident = Get<game::Incident>(kind.incident);
    Scheduler().StartIncident(&incident);
    ASSERT_TRUE(incident.Activated || kind.incident == "Fire Incident");
    if (!incident.Activated) continue;
    EXPECT_TRUE(kind.resolve());
    EXPECT_FALSE(incident.Activated);
  }
}

// The smelly hobo is caught on foot: walking into its smell picks it up, it stops patrolling
// and the arrow turns to the showers, whose wash zone takes it from the player's arms.
TEST_F(SecondShelter, TheSmellyHoboIsPickedUpAndWashedAwayAtTheShowers) {
  Open();
  OpenTheHall();
  auto& smelly = Get<game::SmellyHoboIncident>("Smelly Hobo Incident");
  Scheduler().StartIncident(&smelly);
  ASSERT_TRUE(smelly.Activated);
  engine::Handle<engine::Object> hobo(world->Find("Smelly Hobo"));
  ASSERT_TRUE(hobo.IsAlive());
  auto* pickUp = hobo->GetComponent<game::PickUp>();
  EXPECT_FALSE(Active("Arrow To Showers"));

  for (int tries = 0; tries < 30 && pickUp->active; ++tries) Go(hobo->transform().position(), 1.5);
  ASSERT_FALSE(pickUp->active) << "the player caught up with it";
  EXPECT_FALSE(PlayerCarry().isEmpty());
  EXPECT_TRUE(Active("Arrow To Showers")) << "the arrow shows the way to the showers";
  EXPECT_FALSE(Scheduler().Arrow->object().activeSelf());
  Step(3);
  EXPECT_LT(glm::distance(hobo->transform().position(), Player().transform().position()), 2.0f)
      << "carried, it goes where the player goes, not on its patrol";

  ASSERT_TRUE(StandUntil(
      "Shower/Wash/Drop Zone", [&] { return !smelly.Activated; }, 20))
      << "the showers wash it away, which ends the incident";
  EXPECT_FALSE(hobo.IsAlive());
  EXPECT_FALSE(Active("Arrow To Showers"));
  EXPECT_TRUE(PlayerCarry().isEmpty());
}

/// The timed events of the wing, with their rooms bought.
class SecondShelterEvents : public SecondShelter {
 protected:
  void SetUp() override {
    Open();
    // Through the purchase sequence up to the stage, as a player would come to the events.
    ASSERT_NO_FATAL_FAILURE(BuyThrough("Stage Pad"));
    room = &Get<game::EmergencyRoom>("Emergency Room");
    Go({kWingAisle, 0, kDoorZ});
  }

  std::vector<game::MedicalBed*> WaitingBeds() {
    std::vector<game::MedicalBed*> waiting;
    for (const auto& bed : room->BedPoints)
      if (bed.Get() != nullptr && !bed->isFree && bed->isPatientArrived) waiting.push_back(bed.Get());
    return waiting;
  }
  /// Fetches the medicine a waiting patient needs from its shelf and takes it to the bed.
  void HealOneOnFoot() {
    std::vector<game::MedicalBed*> waiting = WaitingBeds();
    ASSERT_FALSE(waiting.empty());
    game::MedicalBed& bed = *waiting[0];
    const std::string shelf = "Emergency Room/Shelf " + bed.typeOfMedicine->tag->Name();
    engine::Vec3 at = Find(shelf).transform().position();
    // Up to the shelf from the walk below the shelves, clear of the other shelves' reach.
    Go({at.x, 0, kBelowShelves});
    ASSERT_TRUE(WalkTo({at.x, 0, at.z - 0.9f}));
    ASSERT_TRUE(StepUntil([&] { return !PlayerCarry().isEmpty(); }, 5))
        << "the shelf hands over its medicine";
    WalkTo({at.x, 0, kBelowShelves});
    // Up to the bed from the walk in front of the beds: a free bed takes medicine too.
    const engine::Vec3 hand = bed.transform().Find("Hand Over")->position();
    Go({hand.x, 0, hand.z - 1.2f});
    ASSERT_TRUE(WalkTo(hand));
    StepUntil([&] { return bed.isFree || !bed.isPatientArrived; }, 3);
    // Left-over medicine goes in the bin.
    if (!PlayerCarry().isEmpty()) {
      engine::Vec3 bin = Find("Emergency Room/Bin").transform().position();
      ASSERT_TRUE(Go({bin.x - 0.9f, 0, bin.z}));
      StepUntil([&] { return PlayerCarry().isEmpty(); }, 5);
    }
  }
  static constexpr float kBelowShelves = 0.9f;
  game::EmergencyRoom* room = nullptr;
};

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
  auto& stack = Get<game::MoneyStack>("Emergency Room Money");
  EXPECT_GT(stack.MoneyAmount, 0);
  const uint64_t before = game::MoneyManager::BaseInstance(*world)->Money();
  ASSERT_TRUE(Go(stack.transform().position()));
  Step(2);
  EXPECT_GT(game::MoneyManager::BaseInstance(*world)->Money(), before) << "the reward is collected";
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

}  // namespace
