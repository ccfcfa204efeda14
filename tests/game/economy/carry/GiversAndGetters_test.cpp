/*
 * Follows items between the world and a carry: a dispenser and a pick-up put them in, a getter and
 * a trash can take them out, and an indicator shows the load. The giving and taking calls receive
 * the carrier's transform; the dispenser and the getter also remember it, so a later call without
 * an argument goes to the same carrier. Refusals matter as much as transfers here, since a refused
 * item must stay where it can be offered again. Jumps, delays and hiding take time, so the tests
 * step the world between action and check.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/economy/carry/CarryIndicator.h"
#include "game/economy/carry/CarryRig.h"
#include "game/economy/carry/ObjectDispenser.h"
#include "game/economy/carry/ObjectGetter.h"
#include "game/economy/carry/PickUp.h"
#include "game/kit/actions/Spawner.h"
#include "support/TempContent.h"

namespace game {
namespace {

using economy_test::CarryRig;

/// A dispenser whose spawner prints towels (or whatever the test puts in its template).
struct DispenserRig : CarryRig {
  // Declared before the assets that read from it, so it is destroyed after them.
  support::TempContent content;
  std::unique_ptr<engine::Assets> assets;
  ObjectDispenser* dispenser = nullptr;
  int spawned = 0;
  int given = 0;

  explicit DispenserRig(const std::string& kind = "Towel") {
    // The template has a Tags component with an empty list; the spawn handler below adds the kind,
    // so one template serves both towels and clothes.
    content.Write(
        "Items/Made",
        {{"object",
          {{"name", "Made"}, {"components", {{{"type", "Tags"}, {"_tags", nlohmann::json::array()}}}}}}});
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());
    engine::Object& shelf = world.CreateObject("Shelf");
    auto& spawner =
        shelf.AddComponent<OneObjectSpawner>([](OneObjectSpawner& made) { made.spawnObject = "Items/Made"; });
    world.services.Inject(&spawner);
    spawner.AfterSpawn.Add([this, kind](engine::Object* made) {
      ++spawned;
      // Any kind other than "Towel" gives clothes.
      made->GetComponent<Tags>()->AddTag(kind == "Towel" ? towel : clothes);
    });
    dispenser = &shelf.AddComponent<ObjectDispenser>();
    Step(0.05);
    // Counts completed gives, while spawned counts objects made. The difference between the two
    // shows an object still waiting.
    dispenser->OnGive().Add([this] { ++given; });
  }
};

TEST(ObjectDispenser, AnObjectTheCarryCannotTakeWaitsForTheNextRequest) {
  DispenserRig rig;
  Carry& carry = rig.Carrier("Worker", 1);
  rig.Step(0.05);
  rig.dispenser->GiveToCarry(&carry.transform());
  EXPECT_EQ(carry.count(), 1);
  EXPECT_EQ(carry.currentArea, "Dispenser");
  EXPECT_EQ(rig.given, 1);

  // The carry holds one item and is full, so this request makes a second towel that finds no room.
  rig.dispenser->GiveToCarry(&carry.transform());
  engine::Object* pending = rig.dispenser->spawnedObj.Get();
  ASSERT_NE(pending, nullptr) << "a full carry of the same kind leaves the towel pending";
  rig.dispenser->Activate();
  EXPECT_EQ(rig.spawned, 2) << "the pending towel is offered again instead of a new one";
  // Room is made without telling the dispenser; the next Activate offers the waiting towel again,
  // so spawned stays at 2 while given rises to 2.
  carry.Remove();
  rig.dispenser->Activate();
  EXPECT_EQ(carry.count(), 1);
  EXPECT_EQ(rig.dispenser->spawnedObj.Get(), nullptr);
  EXPECT_EQ(rig.spawned, 2);
  EXPECT_EQ(rig.given, 2);
}

TEST(ObjectDispenser, AnotherKindReplacesTheLoadOnlyWhenAllowedAndIsNeverForgotten) {
  DispenserRig rig("Clothes");
  Carry& carry = rig.Carrier("Worker", 1);
  rig.Step(0.05);
  carry.Add(&rig.Item({rig.towel}));

  rig.dispenser->GiveToCarry(&carry.transform());
  EXPECT_EQ(carry.CarryingTag->Name(), "Towel");
  EXPECT_EQ(rig.given, 0) << "nothing was given";
  ASSERT_NE(rig.dispenser->spawnedObj.Get(), nullptr) << "the refused clothes stay pending";
  // A second refused request must offer the same clothes again; making new ones each time would
  // leave the earlier ones lying in the scene.
  rig.dispenser->GiveToCarry(&carry.transform());
  EXPECT_EQ(rig.spawned, 1) << "no orphan per request";

  // From here the waiting clothes may push the towel out. The capacity is 1, so the count stays 1
  // while the kind changes.
  rig.dispenser->GiveWithReplace = true;
  rig.dispenser->GiveToCarry(&carry.transform());
  EXPECT_EQ(carry.CarryingTag->Name(), "Clothes");
  EXPECT_EQ(carry.count(), 1);
  EXPECT_EQ(rig.given, 1);
}

TEST(ObjectGetter, TheFilterDecidesWhichCarriesItTakesFrom) {
  CarryRig rig;
  Carry& carry = rig.Carrier();
  engine::Object& basket = rig.world.CreateObject("Basket");
  engine::Object& end = rig.world.CreateObject("End");
  end.transform().SetPosition({4, 0, 0});
  auto& getter = basket.AddComponent<ObjectGetter>([&](ObjectGetter& made) {
    made.EndPosition = &end.transform();
    made.Area = "Laundry";
    made.Tags = {rig.towel};
  });
  rig.Step(0.05);
  struct Case {
    bool filter;
    bool black;
    bool takesTowels;
  };
  // With the filter off the tag list is not consulted. With it on, the list names what is taken,
  // or, when black, what is refused; the item is a towel each time and towel is the listed tag.
  for (Case c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
    getter.Filter = c.filter;
    getter.BlackFilter = c.black;
    engine::Object& item = rig.Item({rig.towel});
    carry.Add(&item);
    getter.Get(&carry.transform());
    EXPECT_EQ(carry.isEmpty(), c.takesTowels) << "filter " << c.filter << " black " << c.black;
    // Empties the carry so that a towel refused in one case cannot be the one taken in the next.
    while (carry.Remove() != nullptr) {
    }
  }
  getter.Filter = false;
  engine::Object& item = rig.Item({rig.towel});
  carry.Add(&item);
  rig.Step(0.5);
  int taken = 0;
  getter.OnAdd().Add([&] { ++taken; });
  getter.SetLocked(true);
  // No carrier is passed, so the getter uses the one from the loop above. The lock is then the
  // only thing that stops it, as the same call succeeds once unlocked.
  getter.Get();
  EXPECT_EQ(taken, 0) << "locked";
  getter.SetLocked(false);
  getter.Get();
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(getter.obj.Get(), &item);
  EXPECT_EQ(carry.currentArea, "Laundry");
  rig.Step(1);
  EXPECT_NEAR(item.transform().position().x, 4, 1e-3) << "the item jumped to the end point";
  getter.Get();
  EXPECT_EQ(taken, 1) << "an empty carry gives nothing";
}

TEST(ObjectGetter, ATrashCanDestroysWhatItTakesAfterItsDelay) {
  CarryRig rig;
  Carry& carry = rig.Carrier();
  engine::Object& bin = rig.world.CreateObject("Bin");
  auto& trash = bin.AddComponent<TrashCan>([](TrashCan& made) { made.DestroyDelay = 0.3f; });
  rig.Step(0.05);
  engine::Handle<engine::Object> item(&rig.Item({rig.towel}));
  carry.Add(item.Get());
  trash.AddFromCarry(&carry.transform());
  rig.Step(0.4);
  // After 0.4 s the item still exists although the delay is 0.3 s, so the delay does not count
  // from the moment of taking. By 0.6 s the item is gone.
  EXPECT_NE(item.Get(), nullptr);
  rig.Step(0.2);
  EXPECT_EQ(item.Get(), nullptr);
}

TEST(PickUp, AnItemOnTheFloorJoinsTheCarryOnceAndStopsColliding) {
  CarryRig rig;
  Carry& carry = rig.Carrier();
  engine::Object& item = rig.Item({rig.towel});
  item.AddComponent<engine::Collider>();
  item.AddComponent<engine::Rigidbody>();
  // Held by handle because picking the item up also destroys the puddle, and the last check needs
  // to see that.
  engine::Handle<engine::Object> puddle(&rig.world.CreateObject("Puddle"));
  auto& pickUp = item.AddComponent<PickUp>([&](PickUp& made) { made.objectsToDelete = {puddle}; });
  int picked = 0;
  pickUp.OnPickUp.AddListener([&] { ++picked; });
  rig.Step(0.05);

  pickUp.Pick(&rig.world.CreateObject("Nobody").transform());
  EXPECT_EQ(picked, 0) << "no carry, no pick-up";
  pickUp.Pick(&carry.transform());
  // The repeated call comes before any frame has passed, so the pick-up itself must refuse it; the
  // count and the event both stay at 1.
  pickUp.Pick(&carry.transform());
  rig.Step(0.05);
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(carry.count(), 1);
  EXPECT_EQ(carry.currentArea, "Floor");
  EXPECT_EQ(item.GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_TRUE(item.GetComponent<engine::Collider>()->isTrigger);
  EXPECT_EQ(puddle.Get(), nullptr);
}

TEST(CarryIndicator, ShowsTheLoadWhileItChangesAndHidesAfterTheLastChange) {
  CarryRig rig;
  Carry& carry = rig.Carrier("Worker", 4);
  engine::Object& bar = rig.world.CreateObject("Bar");
  auto& slider = bar.AddComponent<engine::Slider>();
  auto& label = bar.AddComponent<engine::Label>();
  auto& indicator = carry.object().AddComponent<CarryIndicator>([&](CarryIndicator& made) {
    made.Slider = &slider;
    made.Text = &label;
    made.ShowTime = 1;
  });
  std::vector<std::string> shown;
  indicator.Show.AddListener([&] { shown.push_back("show"); });
  indicator.Hide.AddListener([&] { shown.push_back("hide"); });
  // Lets whatever is shown at start-up run out before the list is cleared, so that only events
  // caused by the changes below are compared.
  rig.Step(1.5);
  shown.clear();

  carry.Add(&rig.Item({rig.towel}));
  EXPECT_EQ(label.text, "1/4");
  EXPECT_FLOAT_EQ(slider.maxValue, 4);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  rig.Step(0.6);
  carry.Add(&rig.Item({rig.towel}));
  // 1.2 s have passed since the first change but only 0.6 s since the second, so a ShowTime of 1 s
  // counted from the first would already have hidden the bar. The next 0.6 s bring it to 1.2 s
  // after the second change.
  rig.Step(0.6);
  EXPECT_EQ(shown, std::vector<std::string>{"show"}) << "the second change put the hide off";
  rig.Step(0.6);
  EXPECT_EQ(shown, (std::vector<std::string>{"show", "hide"}));
  EXPECT_EQ(label.text, "2/4");

  carry.SetTemporaryCapacity(6);
  EXPECT_EQ(label.text, "2/6") << "a capacity change updates without showing";
  EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace game
