/*
 * Checks that a field can refer to an object by path and end up holding the component on it that
 * implements an interface. The fixture writes a room whose Hand points at a shelf and a tray, and
 * the tests instantiate it and call or compare through the handles. They also cover a target
 * component that is destroyed later and a target object that has no such component.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/scene/InterfaceHandle.h"
#include "engine/scene/World.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace engine {
namespace {

/// Something that takes things: the kind of behaviour a field asks for.
class ITakes {
 public:
  virtual ~ITakes() = default;
  virtual void Take() = 0;
};

/// A component that takes nothing; on the shelf it stands before the one that does.
class Spawner : public Component {
 public:
  static void Describe(Schema<Spawner>& spawner) { spawner.Base<Component>(); }
};

// Has two bases, so its ITakes part need not lie at the same address as its Component part. A
// handle has to hold a properly converted pointer.
class Tray : public Component, public ITakes {
 public:
  int taken = 0;
  void Take() override { ++taken; }
  static void Describe(Schema<Tray>& tray) { tray.Base<Component>(); }
};

/// Refers to whatever takes things on another object.
class Hand : public Component {
 public:
  InterfaceHandle<ITakes> into;
  std::vector<InterfaceHandle<ITakes>> also;
  static void Describe(Schema<Hand>& hand) {
    hand.Base<Component>().Field("into", &Hand::into).Field("also", &Hand::also);
  }
};

// Builds the JSON of one object from its name and its component list, whose order is kept.
nlohmann::json Shelf(const std::string& name, nlohmann::json components) {
  return {{"name", name}, {"components", std::move(components)}};
}

class InterfaceReferences : public testing::Test {
 protected:
  // The shelf lists a Spawner before its Tray, so taking simply the first component would be
  // wrong. `also` covers a list of such references.
  InterfaceReferences() {
    world.types.Add<Spawner>().Add<Tray>().Add<Hand>();
    content.Write("Rooms/Room",
                  {{"object",
                    {{"name", "Room"},
                     {"components",
                      {{{"type", "Hand"}, {"into", "Room/Shelf"}, {"also", {"Room/Shelf", "Room/Tray"}}}}},
                     {"children",
                      {Shelf("Shelf", {{{"type", "Spawner"}}, {{"type", "Tray"}}}),
                       Shelf("Tray", {{{"type", "Tray"}}})}}}}});
  }
  World world;
  support::TempContent content;
  Assets assets{world, content.root()};
};

TEST_F(InterfaceReferences, LandOnTheComponentThatImplementsTheInterfaceInEachCopy) {
  Object* first = assets.Instantiate("Rooms/Room");
  // The second copy is the one examined, so a handle that pointed into the first would be noticed.
  Object* second = assets.Instantiate("Rooms/Room");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Hand& hand = *second->GetComponent<Hand>();
  Tray* shelf = second->transform().Find("Shelf")->object().GetComponent<Tray>();
  Tray* tray = second->transform().Find("Tray")->object().GetComponent<Tray>();
  ASSERT_NE(hand.into.Get(), nullptr) << "the spawner before the tray does not stand in for it";
  EXPECT_EQ(hand.into.Get(), static_cast<ITakes*>(shelf));
  ASSERT_EQ(hand.also.size(), 2u);
  EXPECT_EQ(hand.also[0].Get(), static_cast<ITakes*>(shelf));
  EXPECT_EQ(hand.also[1].Get(), static_cast<ITakes*>(tray));

  hand.into->Take();
  EXPECT_EQ(shelf->taken, 1);
  EXPECT_EQ(first->transform().Find("Shelf")->object().GetComponent<Tray>()->taken, 0) << "each copy its own";

  world.Destroy(*shelf);
  // The handle is read only after a step, once the destroyed component is gone.
  world.Step(0.02f);
  EXPECT_FALSE(hand.into) << "reads as none once the component is gone";
  // The two questions differ: the handle no longer converts to true, yet it is not empty, because
  // it was once set. A reference that never resolved is empty, as the next test shows.
  EXPECT_FALSE(hand.into.IsEmpty());
}

TEST_F(InterfaceReferences, AnObjectWithoutSuchAComponentIsToldAndLeftEmpty) {
  content.Write("Rooms/Bare", {{"object",
                                {{"name", "Bare"},
                                 {"components", {{{"type", "Hand"}, {"into", "Bare/Shelf"}}}},
                                 {"children", {Shelf("Shelf", {{{"type", "Spawner"}}})}}}}});
  support::ExpectLog::Error("nothing at \"Bare/Shelf\" is a ITakes");
  Object* bare = assets.Instantiate("Rooms/Bare");
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->GetComponent<Hand>()->into.IsEmpty());
}

}  // namespace
}  // namespace engine
