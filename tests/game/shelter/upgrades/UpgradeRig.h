/*
 * Builds a small but complete shelter for the upgrade tests: services, assets, a chooser, and one
 * room whose upgrades are loaded from files that WriteRooms put on disk. The order is fixed:
 * WriteRooms first, then the rig, whose constructor binds the services before it creates the
 * objects that use them, then the saver's Load, which a test calls itself. Listeners count the
 * events into plain fields, and small helpers step time and read the state back as names and
 * numbers. Two rigs built one after the other on the same storage act as two runs of the game.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/boot/GameTypes.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/core/Installers.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/shelter/upgrades/RoomUpgradeController.h"
#include "game/shelter/upgrades/RoomUpgradeData.h"
#include "game/shelter/upgrades/UIUpgradeManager.h"
#include "platform/device/MemoryStorage.h"
#include "support/TempContent.h"

namespace upgrades_test {

/// Room templates "Rooms/L<level>V<variant>" (objects "Room L2V1", ...) and their variant
/// assets "Configs/Rooms/L<level>V<variant>", for levels 2 and 3; variant v grants v stars.
inline void WriteRooms(const support::TempContent& content) {
  // For level 2, variant 3 this writes the template "Rooms/L2V3" with the object "Room L2V3", and
  // a config that points to it with 3 stars and 30 money. Tests compare against these names and
  // numbers.
  for (int level : {2, 3}) {
    for (int variant : {1, 2, 3}) {
      std::string id = "L" + std::to_string(level) + "V" + std::to_string(variant);
      content.Write("Rooms/" + id, {{"object", {{"name", "Room " + id}}}});
      content.Write("Configs/Rooms/" + id, {{"type", "RoomData"},
                                            {"Level", level},
                                            {"Prefab", "Rooms/" + id},
                                            {"StarsValue", variant},
                                            {"MoneyValue", 10 * variant}});
    }
  }
}

/// One run of a shelter with one upgradable room ("Kitchen Anchor", saver key "Kitchen") of
/// two levels and the chooser, on a device whose save files outlive the run.
struct UpgradeRig {
  // Declared first and so destroyed last: assets is built on it, and the raw pointers below refer
  // to objects that live in it.
  engine::World world;
  std::unique_ptr<engine::Assets> assets;
  game::UIUpgradeManager* chooser = nullptr;
  game::RoomUpgradeController* anchor = nullptr;
  game::RoomUpgradeData* saver = nullptr;
  game::CurrencyManager* gems = nullptr;
  engine::Label* level = nullptr;
  int shown = 0;
  int notEnough = 0;
  int premiumBought = 0;
  // The variant indexes in the order the anchor reported them, replayed choices included; 3 is the
  // premium one.
  std::vector<int> upgraded;

  UpgradeRig(platform::MemoryStorage& storage, const support::TempContent& content, int levels = 2) {
    game::RegisterGameTypes(world);
    world.services.Bind<engine::World>(&world);
    // The storage belongs to the caller and is bound by pointer, so it must outlive the rig.
    world.services.Bind<engine::IStorage>(&storage);
    world.services.BindLazy<game::JsonSaveFeature, game::ISaveFeature>();
    world.services.BindLazy<game::LevelFeature>();
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());
    game::DiInstanceGeneratorInstaller().InstallBindings(world);
    gems = &world.CreateObject("CurrencyManagers").AddComponent<game::CurrencyManager>();
    level = &world.CreateObject("Level").AddComponent<engine::Label>();
    chooser = &world.CreateObject("Chooser").AddComponent<game::UIUpgradeManager>(
        [&](game::UIUpgradeManager& made) {
          made.TimeBeforeSpawnNewRoom = 0.5f;
          made.Level = engine::Handle<engine::Label>(level);
        });
    // These listeners capture this, so the rig has to stay where it was built; the tests keep it
    // as a local variable.
    chooser->OnShow.AddListener([this] { ++shown; });
    chooser->OnNotEnoughCurrency.AddListener([this] { ++notEnough; });
    chooser->OnPremiumRoomBuy.AddListener([this] { ++premiumBought; });

    // The room, its levels and the key are all set before FinishConstruction, so nothing that runs
    // there finds them unset.
    engine::Object& root = world.BeginConstruction("Kitchen Anchor", nullptr);
    engine::Object& room = world.BeginConstruction("Kitchen", &root.transform());
    anchor = &root.AddComponent<game::RoomUpgradeController>();
    anchor->CurentRoomGameobject = engine::Handle<engine::Object>(&room);
    // With the default of 2 this adds levels 2 and 3, the only ones WriteRooms provides; with 0
    // the list stays empty.
    for (int l = 2; l < 2 + levels; ++l) anchor->upgrades.push_back(Level(l));
    saver = &root.AddComponent<game::RoomUpgradeData>();
    saver->Key = "Kitchen";
    world.FinishConstruction(root);
    // Added before any test calls Load, so the choices a replay applies are recorded as well.
    anchor->OnUpgrade.AddListener([this](int index) { upgraded.push_back(index); });
  }

  game::RoomUpgrade Level(int number) {
    game::RoomUpgrade made;
    std::string prefix = "Configs/Rooms/L" + std::to_string(number) + "V";
    made.Variant1 = assets->Load<game::RoomData>(prefix + "1");
    made.Variant2 = assets->Load<game::RoomData>(prefix + "2");
    made.VariantPremium = assets->Load<game::RoomData>(prefix + "3");
    return made;
  }

  /// The live objects under the anchor, after this frame's destruction.
  std::vector<std::string> Rooms() {
    // Destroyed objects remain children until the flush, so without it a replaced room would still
    // be listed.
    world.FlushEndOfFrame();
    std::vector<std::string> names;
    for (engine::Transform* child : anchor->transform().children()) {
      engine::Object& object = child->object();
      names.push_back(object.name + (object.activeSelf() ? "" : " (hidden)"));
    }
    return names;
  }
  std::string Current() const {
    engine::Object* room = anchor->CurentRoomGameobject.Get();
    return room != nullptr ? room->name : "none";
  }
  int Stars() { return world.services.Get<game::LevelFeature>()->TotalXp; }
  int Saved(const std::string& key) {
    // A missing key gives -1, which cannot be mistaken for a saved count or variant.
    return world.services.Get<game::ISaveFeature>()->Load(key, -1, game::SaveFileVariant::FlopHouseSpecific);
  }
  void Steps(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.3 seconds give 18.5, cut to 18. Without it a
    // product just below a whole number would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0f / 60);
  }
  /// Opens the chooser for the room and waits until the cards are up.
  void Open() {
    chooser->Show(anchor);
    // 36 frames, six more than the half second the chooser waits before it spawns the new room.
    Steps(0.6);
  }
};

}  // namespace upgrades_test
