/*
 * Tests the relay that turns changes of a stack's fill into three events. Each listener appends
 * one letter to a shared string, so a single comparison checks which events came, how often and in
 * what order.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/economy/carry/CarryRig.h"
#include "game/economy/stacks/StackEvents.h"
#include "game/economy/stacks/StackManager.h"

namespace game {
namespace {

TEST(StackEvents, ReportsRunningOutRefillingAndFillingUpEachTimeTheyHappen) {
  economy_test::CarryRig rig;
  engine::Object& shelf = rig.world.CreateObject("Shelf");
  shelf.AddComponent<ConnectController>();
  auto& stack = shelf.AddComponent<StackManager>([](StackManager& made) {
    made.Size = {2, 1, 1};
    made.UseTween = false;
  });
  auto& relay = shelf.AddComponent<StackEvents>();
  // Starts empty and stays so through the first step: a stack that begins with no items does not
  // report running out.
  std::string heard;
  relay.OnEmptied.AddListener([&] { heard += 'E'; });
  relay.OnRefilled.AddListener([&] { heard += 'R'; });
  relay.OnFilled.AddListener([&] { heard += 'F'; });
  rig.Step(0.05);

  engine::Object& first = rig.Item({rig.towel});
  engine::Object& second = rig.Item({rig.towel});
  stack.AddToStack(&first);
  stack.AddToStack(&second);
  EXPECT_EQ(heard, "RF") << "the first item refills, the second fills";
  stack.Remove(&second);
  EXPECT_EQ(heard, "RF") << "one taken of two: still stocked";
  stack.Remove(&first);
  EXPECT_EQ(heard, "RFE");
  stack.AddToStack(&first);
  EXPECT_EQ(heard, "RFER") << "stocked again after running out";

  // Destroys the relay component alone; the shelf and its stack live on, so the removal below
  // really empties a stack.
  rig.world.Destroy(relay);
  rig.Step(0.05);
  stack.Remove(&first);
  EXPECT_EQ(heard, "RFER") << "a removed relay tells nobody";
}

}  // namespace
}  // namespace game
