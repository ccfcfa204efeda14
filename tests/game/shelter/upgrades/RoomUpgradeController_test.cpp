/*
 * Follows one room upgrade from the old room to the variant taken, without any screen. Templates
 * for three variants and an anchor holding the old kitchen are written to temporary content and
 * instantiated, then a zone and a cleaner are tied to the kitchen. The test reads the next camera
 * point, prepares the old room, previews and takes variant 2. After that it checks that the zone,
 * the worker and the camera point all refer to the new room.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/boot/GameTypes.h"
#include "game/framework/core/Installers.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/upgrades/RoomUpgradeController.h"
#include "game/shelter/upgrades/UIUpgradeManager.h"
#include "game/shelter/workers/WorkerActor.h"
#include "game/shelter/zones/Event.h"
#include "support/TempContent.h"

namespace upgrades_test {
namespace {

/// A room with one station and a camera point at (1, 8, -6 + n); `path` is its path in its tree.
nlohmann::json RoomTemplate(const std::string& name, int n, std::string path = "") {
  // References inside a template are paths from the root of its tree. A variant is its own root,
  // so its name is enough; the kitchen sits under the anchor and needs "Anchor/Kitchen", which
  // makes its station "Anchor/Kitchen/Station".
  if (path.empty()) path = name;
  return {{"object",
           {{"name", name},
            {"components",
             {{{"type", "RoomController"},
               {"config", "Configs/RoomIncome"},
               {"EventPoints", {path + "/Station"}},
               {"CameraPoint", path + "/Camera"}}}},
            {"children",
             {{{"name", "Station"}, {"components", {{{"type", "EventPoint"}}}}},
              {{"name", "Camera"}, {"position", {1, 8, -6 + n}}}}}}}};
}

TEST(RoomUpgradeController, TheTakenVariantServesTheZoneInPlaceOfTheOldRoom) {
  engine::World world;
  support::TempContent content;
  content.Write("Configs/RoomIncome", {{"type", "RoomIncomeConfig"}});
  // The variants differ where the checks look: the name, the camera depth of -6 + v, and
  // IsAdaptive, which holds for variant 2 alone. All three carry the same slide, so the slide by
  // itself does not set variant 2 apart.
  for (int v : {1, 2, 3}) {
    std::string id = "V" + std::to_string(v);
    content.Write("Rooms/" + id, RoomTemplate("Room " + id, v));
    content.Write("Configs/Rooms/" + id, {{"type", "RoomData"},
                                          {"Level", 2},
                                          {"Prefab", "Rooms/" + id},
                                          {"IsAdaptive", v == 2},
                                          {"Slide", {3, 0}}});
  }
  content.Write("Scene/Anchor",
                {{"object",
                  {{"name", "Anchor"},
                   {"position", {10, 0, 0}},
                   {"components",
                    {{{"type", "RoomUpgradeController"},
                      {"CurentRoomGameobject", "Anchor/Kitchen"},
                      {"CameraPoint", "Anchor/Camera Point"},
                      {"upgrades",
                       {{{"Variant1", "Configs/Rooms/V1"},
                         {"Variant2", "Configs/Rooms/V2"},
                         {"VariantPremium", "Configs/Rooms/V3"}}}}}}},
                   {"children",
                    {{{"name", "Camera Point"}}, RoomTemplate("Kitchen", 0, "Anchor/Kitchen")["object"]}}}}});
  // Types are registered and services bound before anything is instantiated, since building a
  // template needs its component types and the components look up the services.
  game::RegisterGameTypes(world);
  engine::Assets assets(world, content.root());
  world.services.Bind<engine::Assets>(&assets);
  world.services.Bind<engine::World>(&world);
  game::DiInstanceGeneratorInstaller().InstallBindings(world);

  engine::Object& zoneObject = world.BeginConstruction("Kitchen Zone", nullptr);
  // Automatic activation is off, so the zone's open state comes from the rooms that join it.
  auto& zone = zoneObject.AddComponent<game::Event>([](game::Event& made) { made.AutoActivate = false; });
  world.FinishConstruction(zoneObject);
  engine::Object* anchorObject = assets.Instantiate("Scene/Anchor");
  ASSERT_NE(anchorObject, nullptr);
  auto* anchor = anchorObject->GetComponent<game::RoomUpgradeController>();
  game::RoomController* kitchen = anchor->CurrentRoom();
  ASSERT_NE(kitchen, nullptr);
  kitchen->Event = engine::Handle<game::Event>(&zone);
  // The zone must be set first: opening the room is what enters it in the zone's list, checked
  // just below.
  kitchen->OpenRoom();
  anchor->event = engine::Handle<game::Event>(&zone);
  ASSERT_EQ(zone.Rooms.size(), 1u);
  // The cleaner names its room, and during the step that follows it is entered in the kitchen's
  // Workers. Both directions must later move to the new room.
  auto& cleaner = world.CreateObject("Cleaner").AddComponent<game::WorkerActor>(
      [&](game::WorkerActor& made) { made.Rooms = {engine::Handle<game::RoomController>(kitchen)}; });
  world.Step(0.02f);
  ASSERT_EQ(kitchen->Workers.size(), 1u);

  // The next level's camera point is read from the first variant's template, without a copy.
  anchor->SetNextCameraPoint();
  EXPECT_EQ(world.Find("Room V1"), nullptr);
  // Variant 1 has its camera at z = -6 + 1 = -5. Finding no "Room V1" shows the point was read
  // without placing the room.
  EXPECT_EQ(anchor->CameraPoint->localPosition(), engine::Vec3(1, 8, -5));

  auto& chooser = world.CreateObject("Chooser").AddComponent<game::UIUpgradeManager>();
  // Shared ownership lets the preparation set the flag through its own reference. Here it is
  // already set when the call returns, so no frames are stepped.
  auto ready = std::make_shared<bool>(false);
  static_cast<void>(chooser.PrepearTheRoom(anchor, false, ready));
  ASSERT_TRUE(*ready);
  EXPECT_TRUE(zone.Rooms.empty()) << "the old room left its zone";
  EXPECT_TRUE(kitchen->isBusy);
  // Set by hand because no panel opens in this test. The variant is then spawned as a preview
  // before it is taken, the order a player's taps would follow.
  chooser.upgradeUIOpen = true;
  chooser.SpawnRoom(2);
  chooser.Upgrade(2);
  // Lets pending removals finish, so the replaced room is gone from the anchor's children when
  // they are listed.
  world.FlushEndOfFrame();

  game::RoomController* taken = anchor->CurrentRoom();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->object().name, "Room V2");
  // The anchor stands at x = 10 and the slide adds 3, giving 13.
  EXPECT_EQ(taken->transform().position(), engine::Vec3(13, 0, 0))
      << "an adaptive variant slides from its anchor";
  EXPECT_EQ(zone.Rooms,
            std::vector<engine::Handle<game::RoomController>>{engine::Handle<game::RoomController>(taken)});
  // A single station means the kitchen's was withdrawn as well as the new one added; the parent
  // check tells which of the two remains.
  ASSERT_EQ(zone.EventPoints.size(), 1u);
  EXPECT_EQ(zone.EventPoints[0]->object().transform().parent(), &taken->transform())
      << "the zone serves the new room's station only";
  EXPECT_TRUE(zone.isOpened);
  EXPECT_EQ(cleaner.Rooms,
            std::vector<engine::Handle<game::RoomController>>{engine::Handle<game::RoomController>(taken)})
      << "the room's workers moved over";
  EXPECT_EQ(taken->Workers.size(), 1u);
  // Variant 2's point is (1, 8, -6 + 2) = (1, 8, -4), and the slide of 3 moves x to 4.
  EXPECT_EQ(anchor->CameraPoint->localPosition(), engine::Vec3(4, 8, -4)) << "the taken room's point, slid";
  std::vector<std::string> children;
  for (engine::Transform* child : anchor->transform().children()) children.push_back(child->object().name);
  // The kitchen is gone and the taken variant is the sole room left beside the camera point.
  EXPECT_EQ(children, (std::vector<std::string>{"Camera Point", "Room V2"}));
}

}  // namespace
}  // namespace upgrades_test
