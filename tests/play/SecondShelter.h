#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/hints/BuyControllerHint.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/framework/ads/AfkFeature.h"
#include "game/shelter/events/EmergencyRoom.h"
#include "game/shelter/events/EventSlider.h"
#include "game/shelter/events/MedicalBed.h"
#include "game/shelter/events/Medicine.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "play/Steering.h"

namespace play {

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
  /// Walks to the event's money stack (by way of `via`, when something stands in the way);
  /// true when what it held came to the player.
  bool CollectOnFoot(const std::string& name, std::optional<engine::Vec3> via = std::nullopt) {
    auto* stack = Find(name).GetComponent<game::MoneyStack>();
    if (stack == nullptr || stack->MoneyAmount <= 0) return false;
    const uint64_t before = game::MoneyManager::BaseInstance(*world)->Money();
    const int held = stack->MoneyAmount;
    if (via) {
      Go(*via);
      WalkTo(stack->transform().position());
    } else {
      Go(stack->transform().position());
    }
    return StepUntil(
        [&] {
          return game::MoneyManager::BaseInstance(*world)->Money() >= before + static_cast<uint64_t>(held);
        },
        15);
  }

  static constexpr float kBelowShelves = 0.9f;
  game::EmergencyRoom* room = nullptr;
};

}  // namespace play
