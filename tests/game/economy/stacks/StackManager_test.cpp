/*
 * Tests the grid of cells that holds stacked objects and its exchange with a carry. Objects enter
 * at the next free cell and leave from the last one, normally with a short tween that the tests
 * either wait out or interrupt. The rig sets jumps to 0.2 s, so a step of 0.05 s leaves an object
 * in mid-jump and one of 0.5 s lets it land. Much of the checking concerns who owns an object when
 * a jump is cut short, the player does not exist yet or the grid changes size.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/async/Tween.h"
#include "game/economy/carry/CarryRig.h"
#include "game/economy/stacks/StackManager.h"
#include "game/kit/movement/Player.h"

namespace game {
namespace {

/// A rig with a stack at the origin of the given size and spacing.
struct StackRig : economy_test::CarryRig {
  // Points at a component on a shelf in the rig's world, which owns it.
  StackManager* stack = nullptr;

  explicit StackRig(Vector3Int size = {3, 2, 2}, engine::Vec3 offset = {1, 0.2f, 1}, bool tween = true) {
    engine::Object& shelf = world.CreateObject("Shelf");
    shelf.AddComponent<ConnectController>();
    stack = &shelf.AddComponent<StackManager>([&](StackManager& made) {
      made.Size = size;
      made.Offset = offset;
      made.UseTween = tween;
      made.AddJump.duration = 0.2f;
      made.RemoveTween.duration = 0.2f;
      made.Area = "Laundry";
    });
  }

  /// Where cell (x, y, z) holds its object, or nothing.
  std::optional<engine::Vec3> At(int x, int y, int z) const {
    engine::Object* obj = stack->ObjectAt(x, y, z);
    if (obj == nullptr) return std::nullopt;
    return obj->transform().position();
  }

  // Adds new objects through the normal path, so with tweens on they are counted at once but still
  // in flight when this returns.
  void Fill(int count, std::shared_ptr<Tag> kind) {
    for (int i = 0; i < count; ++i) stack->AddToStack(&Item({kind}));
  }
};

// Compares with a tolerance because positions come from float arithmetic, and per axis so that a
// failure names the axis.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST(StackManager, CellsFillAlongXThenZThenUpAndSitAroundTheCentre) {
  StackRig rig;
  int full = 0;
  int empty = 0;
  rig.stack->OnFull.Add([&] { ++full; });
  rig.stack->OnEmpty.Add([&] { ++empty; });
  rig.Step(0.05);
  std::vector<engine::Object*> added;
  for (int i = 0; i < 7; ++i) {
    added.push_back(&rig.Item({rig.towel}));
    rig.stack->AddToStack(added.back());
  }
  struct Cell {
    int x, y, z;
  };
  // x runs fastest, then z, then y: with size {3, 2, 2} the six cells of the bottom layer fill
  // before object 6 opens the next layer at {0, 1, 0}.
  std::vector<Cell> order{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {0, 1, 0}};
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(rig.stack->ObjectAt(order[i].x, order[i].y, order[i].z), added[i]) << "object " << i;
  EXPECT_EQ(rig.stack->GetLast(), added[6]);
  rig.Step(0.5);
  // x and z are centred and run downwards: x = (3 - 1) / 2 * 1 - 0 = 1 and z = (2 - 1) / 2 * 1 - 0
  // = 0.5. Height starts at 0 and is not centred.
  ExpectNear(*rig.At(0, 0, 0), {1, 0, 0.5f}, "first cell");
  EXPECT_EQ(added[0]->transform().parent(), &rig.stack->transform())
      << "a landed object belongs to the stack";

  rig.Fill(5, rig.towel);
  EXPECT_EQ(full, 1) << "raised by the add that fills the last cell";
  rig.Step(0.5);
  // By the same rule x = 1 - 2 = -1, y = 1 * 0.2 and z = 0.5 - 1 = -0.5.
  ExpectNear(*rig.At(2, 1, 1), {-1, 0.2f, -0.5f}, "last cell");
  EXPECT_EQ(rig.stack->Count(), 12);
  EXPECT_TRUE(rig.stack->isFull());

  // A handle is used because the object is about to be destroyed: it then reads as null, where a
  // plain pointer would dangle.
  engine::Handle<engine::Object> extra(&rig.Item({rig.towel}));
  rig.stack->AddToStack(extra.Get());
  EXPECT_EQ(full, 1);
  rig.Step(0.5);
  EXPECT_EQ(extra.Get(), nullptr) << "an object with no room flies to the centre and vanishes";

  EXPECT_EQ(rig.stack->GetLast(5).size(), 5u);
  EXPECT_EQ(rig.stack->GetLast(5).back(), rig.stack->GetLast());
  // A negative count gives an empty list, and a count above what is stacked is cut down to what is
  // there.
  EXPECT_TRUE(rig.stack->GetLast(-1).empty());
  rig.stack->RemoveAll();
  EXPECT_EQ(rig.stack->Count(), 0);
  EXPECT_EQ(empty, 1) << "raised by the removal that empties the stack";
  EXPECT_EQ(added[0]->transform().parent(), nullptr) << "removed objects stay in the scene, let go";
  EXPECT_EQ(rig.stack->GetLast(5).size(), 0u);
}

TEST(StackManager, GrowingAnAxisAddsCellsOnItsFarSideAndShrinkingLetsObjectsGo) {
  StackRig rig({2, 1, 1}, {1, 0, 1}, false);
  int expanded = 0;
  int upgraded = 0;
  rig.stack->OnExpand.Add([&] { ++expanded; });
  rig.stack->OnUpgradeX.AddListener([&] { ++upgraded; });
  rig.Step(0.05);
  rig.Fill(2, rig.towel);
  engine::Object* second = rig.stack->ObjectAt(1, 0, 0);
  rig.stack->UpgradeX(1);
  EXPECT_EQ(rig.stack->MaxCapacity(), 3);
  EXPECT_EQ(rig.stack->ObjectAt(1, 0, 0), second) << "existing objects keep their cells";
  rig.Fill(1, rig.towel);
  // The origin stays where the old size of 2 put it, (2 - 1) / 2 = 0.5. Centring again for 3 would
  // give 1, 0 and -1 and shift objects already placed.
  ExpectNear(*rig.At(0, 0, 0), {0.5f, 0, 0}, "x 0");
  ExpectNear(*rig.At(1, 0, 0), {-0.5f, 0, 0}, "x 1");
  ExpectNear(*rig.At(2, 0, 0), {-1.5f, 0, 0}, "new x 2");
  EXPECT_EQ(upgraded, 1);

  rig.stack->SetStackSize({1, 1, 1});
  EXPECT_EQ(rig.stack->Count(), 1);
  // Shrinking drops the object from the count but does not detach it, unlike Remove or RemoveAll,
  // which clear the parent.
  EXPECT_EQ(second->transform().parent(), &rig.stack->transform()) << "cut-off objects stay connected";
  // OnExpand is raised for a change of size in either direction: once for the upgrade and once for
  // this shrink.
  EXPECT_EQ(expanded, 2);
}

TEST(StackManager, ObjectsAddedBeforeTheStartAndBeforeThePlayerExistsKeepTheirCells) {
  StackRig rig({2, 1, 1}, {1, 0, 1}, false);
  rig.Fill(1, rig.towel) /* before the start step, as a saver loading at creation does */;
  rig.Step(0.05);
  rig.stack->UpgradeZ(1) /* while the player is still missing */;
  rig.Step(0.05);
  EXPECT_EQ(rig.stack->Count(), 1);
  // Initialization waits for a player, yet adding and upgrading must already work, so neither may
  // depend on this flag.
  EXPECT_FALSE(rig.stack->_isInitialized);
  ASSERT_TRUE(rig.At(0, 0, 0).has_value());
  EXPECT_EQ(rig.stack->ObjectAt(0, 0, 0)->transform().parent(), &rig.stack->transform());

  Carry& carry = rig.Carrier("Player");
  carry.object().AddComponent<Player>();
  rig.Step(0.05);
  EXPECT_TRUE(rig.stack->_isInitialized);
  EXPECT_EQ(rig.stack->carryInstance.Get(), &carry) << "the player's carry is the default partner";
  EXPECT_EQ(rig.stack->Count(), 1);
}

TEST(StackManager, GivesOnlyWhatTheCarryCanTakeAndTakesOnlyWhatTheFilterAllows) {
  StackRig rig;
  Carry& carry = rig.Carrier("Worker", 2);
  rig.Step(0.05);
  rig.Fill(3, rig.towel);
  carry.Add(&rig.Item({rig.clothes}));
  rig.stack->GiveToCarry(&carry.transform());
  EXPECT_EQ(rig.stack->Count(), 3) << "a carry of clothes takes no towel";
  // Empties the hand, since a carry holding clothes refuses towels even with room for a second
  // object.
  carry.Clear();
  rig.Step(0.05);

  engine::Object* top = rig.stack->GetLast();
  int given = 0;
  rig.stack->OnGive().Add([&] { ++given; });
  rig.stack->GiveToCarry(&carry.transform());
  EXPECT_EQ(rig.stack->Count(), 2);
  EXPECT_EQ(given, 1);
  EXPECT_EQ(carry.count(), 1);
  EXPECT_EQ(carry.currentArea, "Laundry");
  // 12 cells, less the 2 towels left in the stack and the 1 given, makes 9.
  EXPECT_EQ(carry.currentStackCapacity, 12 - 2 - 1);
  rig.Step(0.5);
  EXPECT_EQ(top->transform().parent(), &carry.Handler->transform());

  rig.stack->Filter = true;
  rig.stack->FilterTags = {rig.clean};
  rig.stack->AddFromCarry(&carry.transform());
  // The filter blocks only the way in; the towel stays in the hand when it fails.
  EXPECT_EQ(carry.count(), 1) << "a towel that is not clean does not pass the filter";
  rig.stack->FilterTags = {rig.towel};
  rig.stack->AddFromCarry(&carry.transform());
  EXPECT_EQ(carry.count(), 0);
  EXPECT_EQ(rig.stack->Count(), 3);
}

TEST(StackManager, TheSmartGetterKeepsItsDirectionForTheWholeVisit) {
  StackRig rig;
  Carry& carry = rig.Carrier("Player", 3);
  rig.Step(0.05);
  rig.Fill(2, rig.towel);
  for (int i = 0; i < 3; ++i) carry.Add(&rig.Item({rig.towel}));
  // Three calls move the three towels, and two more run with an empty hand and a stocked stack.
  // Choosing the direction anew per call would hand towels back here.
  for (int call = 0; call < 5; ++call) rig.stack->SmartGetter(&carry.transform());
  EXPECT_EQ(carry.count(), 0);
  EXPECT_EQ(rig.stack->Count(), 5) << "no towel went back to the carry during the visit";
  EXPECT_EQ(rig.stack->SmartGetterState, Get_Give::Get);

  // Leaving clears the remembered direction. The next visit then picks one from the new situation,
  // an empty hand, and gives.
  rig.stack->ExitFromSmartGetter();
  for (int call = 0; call < 5; ++call) rig.stack->SmartGetter(&carry.transform());
  EXPECT_EQ(carry.count(), 3) << "the next visit gives, up to the carry's room";
  EXPECT_EQ(rig.stack->Count(), 2);
}

TEST(StackManager, AnObjectTakenDuringItsJumpIsNotPulledBackWhenTheJumpEnds) {
  StackRig rig;
  Carry& carry = rig.Carrier("Worker", 3);
  rig.Step(0.05);
  engine::Object& towel = rig.Item({rig.towel});
  rig.stack->AddToStack(&towel);
  // Keeps the towel in mid-jump, which is the point of the test: the landing step sets the parent,
  // so it must not run after the removal.
  rig.Step(0.05);
  rig.stack->Remove(&towel) /* as a collected banknote leaves in mid-jump */;
  rig.Step(0.5);
  EXPECT_EQ(towel.transform().parent(), nullptr);
  EXPECT_TRUE(rig.stack->connect->Conneced.empty());

  engine::Object& next = rig.Item({rig.towel});
  rig.stack->AddToStack(&next);
  rig.Step(0.05);
  // Here the towel gets a new owner in mid-jump, so a late landing would tear it from the hand.
  rig.stack->GiveToCarry(&carry.transform());
  rig.Step(0.5);
  EXPECT_EQ(next.transform().parent(), &carry.Handler->transform()) << "it went to the hand, not the stack";
}

TEST(StackManager, RemoveToPointFliesTheLastObjectOnlyWhileItIsStillStacked) {
  StackRig rig;
  engine::Object& point = rig.world.CreateObject("Recycler");
  point.transform().SetPosition({0, 0, 6});
  rig.stack->targetPoint = &point.transform();
  Carry& carry = rig.Carrier("Worker", 3);
  rig.Step(0.05);

  std::vector<engine::Transform*> landed;
  // Records what the flight hands over on arrival, so the tests can tell a completed flight from
  // one that was dropped.
  auto record = [&](engine::Transform* at) { landed.push_back(at); };
  engine::Task nothing = rig.stack->RemoveToPoint(record);
  EXPECT_TRUE(nothing.IsDone()) << "an empty stack finishes at once";

  rig.Fill(1, rig.towel);
  engine::Object* first = rig.stack->GetLast();
  engine::Task flight = rig.stack->RemoveToPoint(record);
  EXPECT_FALSE(flight.IsDone()) << "waits for the object's own jump into its cell";
  // Long enough for the jump into the cell and the flight to the point, one after the other.
  rig.Step(0.5);
  EXPECT_TRUE(flight.IsDone());
  ASSERT_EQ(landed.size(), 1u);
  EXPECT_EQ(landed[0], &first->transform());
  ExpectNear(first->transform().position(), {0, 0, 6}, "at the point");
  EXPECT_EQ(rig.stack->Count(), 0);

  rig.Fill(1, rig.towel);
  // The wait ends when the jump is killed, so the flight has to check again that the object is
  // still stacked before it moves it.
  engine::Task lost = rig.stack->RemoveToPoint(record);
  rig.stack->GiveToCarry(&carry.transform()) /* kills the jump the flight waits for */;
  rig.Step(0.5);
  EXPECT_TRUE(lost.IsDone()) << "a killed tween ends the wait too";
  EXPECT_EQ(landed.size(), 1u) << "the carried towel is not flown or handed on a second time";
  EXPECT_EQ(carry.count(), 1);
}

}  // namespace
}  // namespace game
