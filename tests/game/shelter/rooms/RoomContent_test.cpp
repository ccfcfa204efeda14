/*
 * Loads a kitchen from JSON content and plays it through from purchase to the second payment.
 * WriteKitchen writes the configs and the object tree, Assets instantiates the tree, and the test
 * opens the room and lets two hobos arrive. The parts work together only through paths and calls
 * written in the content: closing the stove shows the clearing pad, filling the pad opens the
 * stove, and opening the stove hides the pad. The content must be written before it is
 * instantiated, and the kitchen must be on the route for hobos to visit it.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "game/kit/activators/DirectedProgressActivator.h"
#include "game/shelter/points/ClearingProvider.h"
#include "game/shelter/zones/ZoneRig.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace game {
namespace {

// Builds one event call as content spells it: a target path, an operation and, if given, a
// component on the target and an argument.
nlohmann::json Call(const std::string& target, const std::string& operation, nlohmann::json arg = nullptr,
                    const std::string& component = "") {
  nlohmann::json call = {{"target", target}, {"call", operation}};
  if (!component.empty()) call["component"] = component;
  // A null argument is left out, so the call has no arg key at all. False is not null, so
  // SetActive with false keeps its argument.
  if (!arg.is_null()) call["arg"] = arg;
  return call;
}

/// A kitchen as content authors it: a zone with one queue place and a money stack, and an
/// unbought room whose stove turns dirty after each use and shows a clearing pad that, once
/// filled, cleans it again.
void WriteKitchen(support::TempContent& content) {
  // The stove closes by itself after half a second of use, which is what turns it dirty without
  // anyone acting on it.
  content.Write("Configs/Stove",
                {{"type", "EventPointConfig"}, {"TimeOfUse", 0.5}, {"PointCloseType", "Auto"}});
  content.Write("Configs/KitchenIncome",
                {{"type", "RoomIncomeConfig"}, {"AddMoneyByUse", true}, {"BaseUseIncome", 2}});
  content.Write("Configs/CleanPad", {{"type", "ProgressActivatorConfig"}, {"Capacity", 2}});
  // References are full paths from the root, Wing, so renaming an object here means changing each
  // path that names it, in the calls as well.
  nlohmann::json zone = {
      {"name", "Kitchen"},
      {"components",
       {{{"type", "Event"}, {"QueuePoints", {"Wing/Kitchen/Place"}}, {"MoneyStack", "Wing/Kitchen/Money"}}}},
      {"children",
       {{{"name", "Place"}, {"position", {-4, 0, -6}}, {"components", {{{"type", "Point"}}}}},
        {{"name", "Money"}, {"position", {0, 0, -9}}, {"components", {{{"type", "MoneyStack"}}}}}}}};
  // The two events mirror each other, so the pad is visible exactly while the stove is closed.
  // Without the call on opening, the pad would stay visible beside a clean stove.
  nlohmann::json stove = {{"name", "Stove"},
                          {"position", {0, 0, 6}},
                          {"components",
                           {{{"type", "EventPoint"},
                             {"config", "Configs/Stove"},
                             {"OnEventClose", {Call("Wing/Room/Clean", "SetActive", true)}},
                             {"OnEventOpen", {Call("Wing/Room/Clean", "SetActive", false)}}}}}};
  // Starts inactive because the stove starts clean. The action names the EventPoint component,
  // since OpenEventPoint is an operation of that component and not of the object. AutoReset
  // empties the pad for the next time the stove gets dirty.
  nlohmann::json pad = {{"name", "Clean"},
                        {"active", false},
                        {"position", {2, 0, 6}},
                        {"components",
                         {{{"type", "DirectedProgressActivator"},
                           {"config", "Configs/CleanPad"},
                           {"AutoReset", true},
                           {"Action", {Call("Wing/Room/Stove", "OpenEventPoint", nullptr, "EventPoint")}}},
                          {{"type", "ClearingProvider"}, {"clearType", "Clear"}}}}};
  // Inactive means not yet bought. The room names its zone and its stove, and opening it is what
  // passes the stove to the zone.
  nlohmann::json room = {{"name", "Room"},
                         {"active", false},
                         {"components",
                          {{{"type", "RoomController"},
                            {"config", "Configs/KitchenIncome"},
                            {"Event", "Wing/Kitchen"},
                            {"EventPoints", {"Wing/Room/Stove"}}}}},
                         {"children", {stove, pad}}};
  // Both children lists hold JSON objects, so the braces make arrays. A pair whose first value is
  // a string would be read as a key and its value instead.
  content.Write("Shelter/Wing", {{"object", {{"name", "Wing"}, {"children", {zone, room}}}}});
}

TEST(RoomContentTest, ABoughtKitchenServesPaysTurnsDirtyAndIsCleanedByItsPad) {
  test::ZoneRig rig;
  support::TempContent content;
  WriteKitchen(content);
  engine::Assets assets(rig.world, content.root());
  rig.world.services.Bind<engine::Assets>(&assets);
  engine::Object* wing = assets.Instantiate("Shelter/Wing", nullptr);
  ASSERT_NE(wing, nullptr);
  auto* kitchen = wing->transform().Find("Kitchen")->object().GetComponent<Event>();
  auto* room = wing->transform().Find("Room")->object().GetComponent<RoomController>();
  rig.route.items().emplace_back(kitchen);
  EXPECT_FALSE(kitchen->isOpened) << "closed until its room is bought";
  room->OpenRoom();  // what the room's buy pad does
  EXPECT_TRUE(kitchen->isOpened);
  EventPoint* stove = room->EventPoints[0].Get();
  // The zone's own content lists no event points, so this one can only have come from the room as
  // it opened.
  ASSERT_EQ(kitchen->EventPoints.size(), 1u);
  engine::Object& padObject = wing->transform().Find("Room/Clean")->object();

  // Two hobos are needed: the first makes the stove dirty, the second shows that it is closed to
  // newcomers and later that it works again.
  EventActor& first = rig.Hobo("First");
  EventActor& second = rig.Hobo("Second", {-8, 0, 3});
  ASSERT_TRUE(rig.StepUntil([&] { return stove->isInactive; }));
  EXPECT_EQ(kitchen->MoneyStack->MoneyAmount, 2);
  EXPECT_TRUE(padObject.activeSelf()) << "the dirty stove shows its clearing pad";
  // Two seconds are four times the stove's time of use, long enough for the waiting hobo to be let
  // in if the closed stove still took anyone.
  rig.Step(2);
  EXPECT_EQ(stove->actor.Get(), nullptr) << "a dirty stove takes nobody";
  EXPECT_EQ(kitchen->actorQueue.size(), 1u);

  // The player stands at the pad's own position and carries ClearingResult, the counterpart of the
  // pad's ClearingProvider.
  auto& player = rig.Spot("Player", {2, 0, 6}).object().AddComponent<ClearingResult>();
  auto* clean = padObject.GetComponent<DirectedProgressActivator>();
  EXPECT_EQ(clean->MaxCapacity, 2u);
  // The capacity is 2, so the second call fills the pad and runs its action, which opens the stove
  // and thereby hides the pad.
  clean->Add(&player.transform());
  clean->Add(&player.transform());
  rig.Step(0.2);
  EXPECT_FALSE(stove->isInactive);
  EXPECT_FALSE(padObject.activeSelf());
  EXPECT_EQ(stove->actor.Get(), &second) << "the cleaned stove admits the next hobo";
  // Each use pays 2, so 4 means that the second hobo was served to the end and not merely
  // admitted.
  ASSERT_TRUE(rig.StepUntil([&] { return kitchen->MoneyStack->MoneyAmount == 4; }));
  static_cast<void>(first);
}

}  // namespace
}  // namespace game
