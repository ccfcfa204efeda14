// The showers' towel shelf in the first shelter: every hobo sent to a shower takes a towel from
// it on the way, nobody is sent while it is empty, and the player or a hired supplier stocks
// it from the laundry table.
#include <gtest/gtest.h>

#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/StackManager.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"
#include "play/Steering.h"

namespace {

// Reaches the shower room, its shelf, queue and trays by object name, so renaming one of these in
// the scene breaks the tests here.
class TowelShelf : public play::Steering {
 protected:
  // Opens the room directly instead of through its pad, which leaves the shelf empty; going
  // through the pad fills it with six towels.
  void OpenShowers() {
    for (auto* room : world->FindAll<game::RoomController>(true)) {
      if (room->object().name == "Shower") room->OpenRoom();
    }
  }
  // Tells the towel shelf from other dispensers by its parent's name. When none matches, the test
  // is already marked failed and the first dispenser is returned only because a reference is
  // needed.
  game::StackManager& shelf() {
    for (auto* point : world->FindAll<game::ObjectDispenserPreEventPoint>(true)) {
      if (point->transform().parent()->object().name == "Towel Shelf") return *point->StackManager;
    }
    ADD_FAILURE() << "no towel shelf";
    return *world->FindAll<game::ObjectDispenserPreEventPoint>(true).front()->StackManager;
  }
  // Searches the scene's top-level objects only, not their children; the player stands in when the
  // name is missing, after the failure is recorded.
  engine::Object& Root(const std::string& name) {
    for (engine::Transform* root : world->activeScene().roots()) {
      if (root->object().name == name) return root->object();
    }
    ADD_FAILURE() << name;
    return Player();
  }
  game::Event& zone() { return *Find("Shower Zone").GetComponent<game::Event>(); }
  // One working tray is enough.
  bool InUse() {
    for (const char* tray : {"Tray 1", "Tray 2"}) {
      if (Find(tray).GetComponent<game::EventPoint>()->ActorIsWorking) return true;
    }
    return false;
  }
};

TEST_F(TowelShelf, NobodyShowersWhileItIsEmptyAndThePlayerStocksItFromTheLaundryTable) {
  BootShipped("FlopHouse1");
  OpenShowers();
  ASSERT_EQ(shelf().Count(), 0);
  EXPECT_TRUE(StepUntil([&] { return !zone().actorQueue.empty(); }, 40)) << "hobos come and queue";
  // Ten more seconds give a waiting hobo time to go in. The queue is checked again afterwards, so
  // idle trays can't be explained by a lack of hobos.
  Step(10);
  EXPECT_FALSE(InUse()) << "no towel, no shower";
  EXPECT_FALSE(zone().actorQueue.empty());

  ASSERT_TRUE(WalkTo({0, 0, 7.8f}));
  ASSERT_TRUE(WalkTo({-3.3f, 0, 9.2f}));
  Step(1);
  auto& carry = *Player().GetComponent<game::Carry>();
  ASSERT_EQ(carry.count(), 4);
  ASSERT_TRUE(WalkTo({-6.5f, 0, 8.9f}));
  ASSERT_TRUE(StepUntil([&] { return carry.isEmpty(); }, 3)) << "every towel went onto the shelf";
  EXPECT_GE(shelf().Count(), 3) << "four put on, and a hobo may already have taken one";
  // The player stays away from table and shelf from here on, so the four towels are all that the
  // later counts have to account for.
  ASSERT_TRUE(WalkTo({0, 0, 4}));

  ASSERT_TRUE(StepUntil([&] { return InUse(); }, 30)) << "the queue moves again";
  for (const char* tray : {"Tray 1", "Tray 2"}) {
    auto* station = Find(tray).GetComponent<game::EventPoint>();
    // The actor is read only at a working station. No frame passes since the wait above, so at
    // least one tray is still in use and gets checked.
    if (!station->ActorIsWorking) continue;
    auto* hoboCarry = station->actor->object().GetComponent<game::Carry>();
    ASSERT_NE(hoboCarry, nullptr);
    EXPECT_EQ(hoboCarry->count(), 1) << "the hobo holds the towel it took";
  }
  ASSERT_TRUE(StepUntil([&] { return shelf().Count() == 0; }, 180)) << "four towels, four showers";
  // Long enough for the last shower to end; a tray in use after this would mean someone went in
  // without a towel.
  Step(30);
  EXPECT_FALSE(InUse()) << "it ran out, and the showers stop again";
}

TEST_F(TowelShelf, BuyingTheShowersStocksItAndAHiredSupplierKeepsItStocked) {
  BootShipped("FlopHouse1");
  // Loads the pad's controller directly, with no walk and no payment.
  for (auto* controller : world->FindAll<game::BuyController>(true)) {
    if (controller->object().name == "Shower Pad") controller->Load();
  }
  StepFrames(2);
  EXPECT_EQ(shelf().Count(), 6) << "the showers open with a full shelf";
  ASSERT_TRUE(StepUntil([&] { return shelf().Count() == 0; }, 300)) << "six hobos take six towels";
  int stocked = 0;
  // Subscribed once the shelf is empty, so the six opening towels are not counted.
  shelf().OnAdded.Add([&] { ++stocked; });
  Root("Towel Supplier").SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return shelf().Count() >= 3; }, 60)) << "the supplier brings a load";
  ASSERT_TRUE(StepUntil([&] { return InUse(); }, 30)) << "and the showers run again";
  // Counts additions, not the level, because hobos keep taking towels: loads of 4 and 3 reach 7
  // even if the shelf never holds 7 at once.
  EXPECT_TRUE(StepUntil([&] { return stocked >= 7; }, 240)) << "it goes on fetching loads, unasked";
}

}  // namespace
