/*
 * Boots a small yard from JSON content and plays the bed cleaning loop through its event wiring.
 * Closing the bed's event point shows the pad and puts the cleaner to work; the start event tags
 * it, the pad's stay trigger accepts that tag and fills the pad, and the full pad opens the bed
 * again. That hides the pad and ends the work, so the tag comes off and the cleaner walks home.
 */
#include <gtest/gtest.h>

#include "game/kit/tags/Tags.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/workers/CleanerActor.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using nlohmann::json;

// Builds one event call entry. A null argument leaves the arg key out altogether, while false is
// not null and is kept, as the bed's open event needs to hide its pad.
json Call(const std::string& target, const std::string& operation, const std::string& component,
          json arg = nullptr) {
  json call = {{"target", target}, {"call", operation}, {"component", component}};
  if (!arg.is_null()) call["arg"] = arg;
  return call;
}

/// A yard with one bed in a room: the bed turns dirty after each use and shows its clearing
/// pad, which anyone tagged "Cleaning" fills by standing on it; full, it cleans the bed. The
/// cleaner puts the tag on when it starts work and takes it off when it stops.
class WorkerContentTest : public support::GameFixture {
 protected:
  void SetUp() override {
    content.Write("Tags/Cleaning", {{"type", "Tag"}});
    content.Write("Configs/RoomIncome", {{"type", "RoomIncomeConfig"}});
    // The pad starts hidden because the bed starts open. At 3 it is full and its action opens the
    // bed; the second round of the test relies on AutoReset to make it fillable again.
    json pad = {{"name", "Clearing Pad"},
                {"active", false},
                {"position", {0, 0, 0}},
                {"components",
                 {{{"type", "DirectedProgressActivator"},
                   {"MaxCapacity", 3},
                   {"AutoReset", true},
                   {"Action", {Call("Bed", "OpenEventPoint", "EventPoint")}}},
                  {{"type", "Collider"},
                   {"shape", "Box"},
                   {"size", {1.5, 2, 1.5}},
                   {"center", {0, 1, 0}},
                   {"isTrigger", true}},
                  {{"type", "OnTriggerStayActivator"},
                   {"StayActivateTimeDelay", 0.2},
                   {"CheckTags",
                    {{{"tags", {"Tags/Cleaning"}},
                      {"OnActivate",
                       {{{"target", "Bed/Clearing Pad"},
                         {"call", "Add"},
                         {"component", "DirectedProgressActivator"},
                         {"carried", true}}}}}}}}}}};
    // In nlohmann lists, pairs led by a string become an object, so the extra outer brace is what
    // makes components an array with one entry.
    json bed = {{"name", "Bed"},
                {"position", {5, 0, -4}},
                {"components",
                 {{{"type", "EventPoint"},
                   {"OnEventClose", {Call("Bed/Clearing Pad", "SetActive", "", true)}},
                   {"OnEventOpen", {Call("Bed/Clearing Pad", "SetActive", "", false)}}}}},
                {"children", {pad}}};
    json room = {
        {"name", "Room"},
        {"components",
         {{{"type", "RoomController"}, {"config", "Configs/RoomIncome"}, {"EventPoints", {"Bed"}}}}}};
    // StartWork and EndWork put on and take off the one tag the pad checks for, so an idle cleaner
    // crossing the pad would not fill it.
    json cleaner = {{"name", "Cleaner"},
                    {"position", {-5, 0, 4}},
                    {"components",
                     {{{"type", "NavAgent"}, {"speed", 3}, {"radius", 0.35}, {"stoppingDistance", 0.15}},
                      {{"type", "BotNavigation"}},
                      {{"type", "Tags"}},
                      {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                      {{"type", "Collider"},
                       {"shape", "Capsule"},
                       {"radius", 0.3},
                       {"height", 1.7},
                       {"center", {0, 0.85, 0}},
                       {"isTrigger", true}},
                      {{"type", "CleanerActor"},
                       {"Rooms", {"Room"}},
                       {"StartWork", {Call("Cleaner", "AddTag", "Tags", "Cleaning")}},
                       {"EndWork", {Call("Cleaner", "Remove", "Tags", "Cleaning")}}}}}};
    json floor = {{"name", "Floor"},
                  {"position", {0, -0.1, 0}},
                  {"components", {{{"type", "NavSurface"}, {"size", {20, 0.2, 20}}}}}};
    content.Write("scenes/Yard", {{"objects", {floor, bed, room, cleaner}}});
    // Booting comes last, since the scene refers to the tag and the room config by path and both
    // must be written by then.
    BootOwn("Yard");
  }
};

TEST_F(WorkerContentTest, TheCleanerWalksToTheDirtyBedCleansItAndGoesBackToItsDock) {
  auto& bed = *Find("Bed").GetComponent<EventPoint>();
  auto& cleaner = *Find("Cleaner").GetComponent<CleanerActor>();
  Step(0.5);
  EXPECT_FALSE(cleaner.isBusy()) << "nothing to clean yet";
  for (int use = 0; use < 2; ++use) {
    SCOPED_TRACE(use);
    bed.CloseEventPoint();  // a hobo has slept in it
    EXPECT_TRUE(Find("Bed/Clearing Pad").activeSelf());
    EXPECT_TRUE(cleaner.isBusy());
    // The wait ends when the bed opens or after 900 frames, so a cleaner that never arrives fails
    // the next check instead of hanging the test.
    for (int i = 0; i < 60 * 15 && bed.isInactive; ++i) StepFrames(1);
    EXPECT_FALSE(bed.isInactive) << "cleaned by the worker standing on its pad";
    EXPECT_FALSE(Find("Cleaner").GetComponent<Tags>()->HasTag("Cleaning"));
  }
  // Bed and dock are about 12.8 apart, some 4.3 seconds at speed 3, so 6 leaves time to spare.
  Step(6);
  engine::Vec3 at = cleaner.transform().position();
  EXPECT_NEAR(at.x, -5, 0.5);
  EXPECT_NEAR(at.z, 4, 0.5);
}

}  // namespace
}  // namespace game
