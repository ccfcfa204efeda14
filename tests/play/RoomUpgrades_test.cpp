// The first shelter's rooms upgraded as a player does it: the paid upgrade pad opens the
// chooser over the room, a tapped card puts its look in service, hobos are served there, and
// the shelter comes back with that look after a restart, also when the player quit between
// paying and choosing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "autoplay/Hands.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/stacks/StackManager.h"
#include "game/kit/camera/CameraManager.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/upgrades/RoomUpgradeController.h"
#include "game/shelter/upgrades/UIUpgradeManager.h"
#include "game/shelter/workers/WorkerActor.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"
#include "play/Steering.h"

namespace {

// Drives the kitchen's first upgrade from purchase to service. Tests buy up to the pad, stand on
// it, wait for the chooser and take a card. The helpers look objects up again on every call, so
// they stay usable after a restart and after one room replaces another.
class RoomUpgrades : public play::Steering {
 protected:
  static constexpr const char* kPad = "Kitchen Upgrade 2 Pad";

  /// Buys every stage before the kitchen's first upgrade, each as its pad would be bought,
  /// and gives the player the money for the upgrade.
  void BuyUpToTheKitchenUpgrade() {
    Step(0.5);
    auto* manager = game::BuyingManager::Instance(*world);
    ASSERT_NE(manager, nullptr);
    // Stops as soon as the upgrade pad is on show, leaving that pad unbought for the test to pay
    // on foot. The limit of 40 stages ends the loop if the pad never appears, and the assertion
    // after it then reports that.
    for (int stage = 0; stage < 40 && !Active(kPad); ++stage) {
      manager->ForceBuyNextRoom();
      Step(0.3);
    }
    ASSERT_TRUE(Active(kPad)) << "the upgrade pads come after the rooms and their staff";
    // Purchases can send the camera away, so the helper waits until it is focused again before a
    // test starts steering.
    ASSERT_TRUE(StepUntil([&] { return game::CameraManager::Instance(*world)->isFocused(); }, 60));
    // Sets the balance instead of adding to it, and does so after the forced purchases, so every
    // test starts the upgrade with the same 5000.
    game::MoneyManager::BaseInstance(*world)->SetCount(5000);
  }
  game::RoomUpgradeController& Kitchen() {
    return *Find("Kitchen Upgrades").GetComponent<game::RoomUpgradeController>();
  }
  // Names the room in service as the controller sees it; a preview standing under the anchor does
  // not count until its card is taken. An empty handle gives "none", so a comparison fails
  // readably instead of crashing.
  std::string Current() {
    engine::Object* room = Kitchen().CurentRoomGameobject.Get();
    return room != nullptr ? room->name : "none";
  }
  // A chooser that does not exist yet counts as closed, so this can be polled from the first frame
  // after a restart.
  bool ChooserOpen() {
    game::UIUpgradeManager* chooser = game::UIUpgradeManager::Instance(*world);
    return chooser != nullptr && chooser->upgradeUIOpen;
  }
  std::string Text(const std::string& path) {
    return Find("UpgradeChooser/Panel/" + path).GetComponent<engine::Label>()->text;
  }
  void TakeCard(int card) {
    // The pixel is computed from the button itself, so the tap follows the card's layout; no value
    // means there is nothing to tap.
    auto pixel =
        autoplay::TapPoint(*world, Find("UpgradeChooser/Panel/Cards/Card " + std::to_string(card) + "/Take"));
    ASSERT_TRUE(pixel.has_value()) << "the card's button shows";
    Tap(*pixel);
  }
  /// Steps until a hobo is served at a station of the kitchen's room in service.
  bool ServedInTheKitchen(double seconds) {
    return StepUntil(
        [&] {
          // The room is read again on each step, because taking a card changes which one is in
          // service. A station counts only when an actor is working at it and it belongs to that
          // room, so hobos served elsewhere do not satisfy the wait.
          engine::Object* room = Kitchen().CurentRoomGameobject.Get();
          if (room == nullptr) return false;
          for (auto* station : world->FindAll<game::EventPoint>()) {
            if (station->ActorIsWorking &&
                station->ParentRoom.Get() == room->GetComponent<game::RoomController>())
              return true;
          }
          return false;
        },
        seconds);
  }
  /// The names of the live objects under the kitchen's anchor, but its camera point.
  std::vector<std::string> UnderTheAnchor() {
    // Objects destroyed this frame stay among the children until the end-of-frame flush. Without
    // it a removed room or preview could still be listed.
    world->FlushEndOfFrame();
    std::vector<std::string> names;
    for (engine::Transform* child : Kitchen().transform().children()) {
      if (child->object().name != "Camera Point") names.push_back(child->object().name);
    }
    return names;
  }
};

// Follows one upgrade through preview, choice, service and restart. The old room must survive,
// switched off, while the cards are open, and go only once a look is taken.
TEST_F(RoomUpgrades, ThePaidPadOpensTheCardsAndTheTakenLookServesAndIsThereAgainAfterARestart) {
  BootShipped("FlopHouse1");
  BuyUpToTheKitchenUpgrade();
  EXPECT_EQ(Current(), "Kitchen");
  ASSERT_TRUE(StandOn(kPad, 20));
  EXPECT_FALSE(ChooserOpen()) << "the cards wait while the camera goes over to the room";
  ASSERT_TRUE(StepUntil([&] { return ChooserOpen(); }, 10));
  EXPECT_EQ(Text("Level"), "Level 2");
  EXPECT_EQ(Text("Cards/Card 1/Picture/Glyph"), "🍳");
  EXPECT_EQ(Text("Cards/Card 2/Picture/Glyph"), "🥣");
  EXPECT_EQ(Text("Cards/Card 3/Picture/Glyph"), "🍝");
  EXPECT_EQ(UnderTheAnchor(), std::vector<std::string>({"Kitchen", "Diner"}))
      << "the first look is previewed";
  EXPECT_FALSE(Find("Kitchen Upgrades/Kitchen").activeSelf());
  // The old room left its zone, and no hobo is left at its stations.
  auto* zone = Find("Kitchen Zone").GetComponent<game::Event>();
  auto* old = Find("Kitchen Upgrades/Kitchen").GetComponent<game::RoomController>();
  // The zone keeps handles, so the raw pointer is wrapped in one to be compared; a count of 0
  // means the old room is no longer listed.
  EXPECT_EQ(std::count(zone->Rooms.begin(), zone->Rooms.end(), engine::Handle<game::RoomController>(old)), 0);
  for (const auto& station : old->EventPoints) EXPECT_EQ(station->actor.Get(), nullptr);

  TakeCard(2);
  // Checked with no step after the tap: the choice takes effect at once, while closing the chooser
  // and bringing the camera back take the time waited for below.
  EXPECT_EQ(Current(), "Canteen");
  ASSERT_TRUE(
      StepUntil([&] { return !ChooserOpen() && game::CameraManager::Instance(*world)->isFocused(); }, 5));
  EXPECT_EQ(UnderTheAnchor(), std::vector<std::string>{"Canteen"}) << "the old room and the preview are gone";
  EXPECT_EQ(zone->Rooms.size(), 1u) << "the zone holds the new room alone";
  EXPECT_TRUE(ServedInTheKitchen(90)) << "hobos are served in the new room";
  EXPECT_TRUE(Find("Kitchen Zone/Fittings/Money").activeInHierarchy()) << "the zone's stack stayed";
  auto* canteen = Find("Kitchen Upgrades/Canteen").GetComponent<game::RoomController>();
  EXPECT_EQ(canteen->Workers.size(), 3u) << "the cook, the courier and the west cleaner moved over";
  for (const auto& worker : canteen->Workers) {
    ASSERT_NE(worker.Get(), nullptr);
    // Exactly one entry: 0 would mean the worker was not told of the new room, 2 that it was
    // registered twice.
    EXPECT_EQ(
        std::count(worker->Rooms.begin(), worker->Rooms.end(), engine::Handle<game::RoomController>(canteen)),
        1)
        << worker->object().name;
  }

  // Nothing found before this point is used after it; the checks below go through helpers that
  // search again.
  Restart("FlopHouse1");
  Step(1);
  EXPECT_EQ(Current(), "Canteen");
  EXPECT_EQ(UnderTheAnchor(), std::vector<std::string>{"Canteen"});
  EXPECT_EQ(Kitchen().upgrades.size(), 1u) << "the third level is still to come";
  // The chooser opens only after a delay, so checking at once would prove little; eight seconds
  // give the restored pad time to ask.
  Step(8);
  EXPECT_FALSE(ChooserOpen()) << "the restored pad asks nothing of a room already upgraded";
  EXPECT_TRUE(ServedInTheKitchen(90)) << "and the restored room serves";
}

// Covers fittings that belong to the zone but have to work for whichever room is in service: the
// counter must be linked to the new room without being listed twice in the zone.
TEST_F(RoomUpgrades, TheMealCounterByTheDoorAndItsCourierServeTheNewKitchen) {
  BootShipped("FlopHouse1");
  BuyUpToTheKitchenUpgrade();
  ASSERT_TRUE(Active("Courier")) << "the courier is hired before the upgrades";
  ASSERT_TRUE(StandOn(kPad, 20));
  ASSERT_TRUE(StepUntil([&] { return ChooserOpen(); }, 10));
  TakeCard(1);
  ASSERT_EQ(Current(), "Diner");
  ASSERT_TRUE(
      StepUntil([&] { return !ChooserOpen() && game::CameraManager::Instance(*world)->isFocused(); }, 5));

  auto& stop =
      *Find("Kitchen Zone/Fittings/Meal Counter/Stack").GetComponent<game::ObjectDispenserPreEventPoint>();
  auto& meals = *stop.StackManager;
  auto* diner = Find("Kitchen Upgrades/Diner").GetComponent<game::RoomController>();
  auto* zone = Find("Kitchen Zone").GetComponent<game::Event>();
  // The lists hold handles to the base type, so the dispenser is wrapped as one to be counted.
  const engine::Handle<game::PreEventPoint> held(&stop);
  EXPECT_EQ(std::count(diner->PreEventPoints.begin(), diner->PreEventPoints.end(), held), 1);
  EXPECT_EQ(std::count(zone->PreEventPoints.begin(), zone->PreEventPoints.end(), held), 1)
      << "visitors still pass the counter, once";

  // The counter runs out while nobody carries meals to it, then the courier refills it.
  ASSERT_TRUE(StepUntil([&] { return meals.Count() == 0; }, 300)) << "each visitor takes a meal";
  auto& load = *Find("Courier").GetComponent<game::Carry>();
  // Both conditions matter: meals on the counter show that a delivery has begun, and the courier's
  // empty hands that the whole load was handed over.
  ASSERT_TRUE(StepUntil([&] { return meals.Count() > 0 && load.isEmpty(); }, 60))
      << "the courier brings meals from the stove to the new kitchen's counter";
  EXPECT_FALSE(stop.isInactive);
  // A visitor served in the new look holds the meal it took on the way in.
  ASSERT_TRUE(ServedInTheKitchen(60));
  bool holdsMeal = false;
  for (const auto& station : diner->EventPoints) {
    // One served visitor with exactly one meal is enough, since others may be at different points
    // of their visit. The actor is checked before its carry is read.
    if (station->ActorIsWorking && station->actor.Get() != nullptr)
      holdsMeal = holdsMeal || station->actor->object().GetComponent<game::Carry>()->count() == 1;
  }
  EXPECT_TRUE(holdsMeal);
}

// Payment and choice are saved separately. After the first restart the old kitchen is still in
// service and the cards return; after a card is taken, the second restart keeps the look and stays
// quiet.
TEST_F(RoomUpgrades, AnUpgradePaidButNotChosenBeforeQuittingOpensTheCardsAgain) {
  BootShipped("FlopHouse1");
  BuyUpToTheKitchenUpgrade();
  ASSERT_TRUE(StandOn(kPad, 20));
  Step(1);
  Restart("FlopHouse1");
  EXPECT_EQ(Current(), "Kitchen");
  ASSERT_TRUE(StepUntil([&] { return ChooserOpen(); }, 10)) << "the bought pad asks again";
  TakeCard(1);
  EXPECT_EQ(Current(), "Diner");
  Step(3);
  Restart("FlopHouse1");
  Step(1);
  EXPECT_EQ(Current(), "Diner");
  Step(8);
  EXPECT_FALSE(ChooserOpen());
}

}  // namespace
