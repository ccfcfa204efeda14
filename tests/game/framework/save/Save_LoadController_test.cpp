/*
 * Exercises the savers of a scene and the controller that runs them. The fixture binds a world,
 * in-memory storage, preferences and a fake scene flow; tests then create savers, list them in a
 * controller, and drive it directly or by pause, quit and scene-leave signals. Results show up as
 * call counts, replayed events, or entries in the JSON save file and the preferences, which are
 * two separate stores.
 */
#include "game/framework/save/Save_LoadController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/framework/save/ISceneLeaveSignal.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/framework/save/SaveTypes.h"
#include "game/framework/save/Save_LoadActivator.h"
#include "game/framework/save/Save_Load_DeleteKeys.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/MemoryStorage.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace game {
namespace {

/// Counts its loads and saves and can be told to save at pause and quit.
class CountingSaver : public Save_LoadBase {
 public:
  int loads = 0;
  int saves = 0;
  void Load() override { ++loads; }
  void Save() override { ++saves; }
  static void Describe(engine::Schema<CountingSaver>& saver) { saver.Base<Save_LoadBase>(); }
};

/// Stands in for scene flow: raises "before the scene is left" on demand.
class FakeSceneFlow : public ISceneLeaveSignal {
 public:
  engine::Signal<> BeforeSceneLoaded;
  engine::Signal<>& BeforeSceneLoadedSignal() override { return BeforeSceneLoaded; }
};

// Shared setup for the saver tests. It starts in FlopHouse1 with a second scene in the build list,
// so a test can leave one shelter for another.
class SaversTest : public testing::Test {
 protected:
  SaversTest() {
    RegisterSaveTypes(world.types);
    world.buildList = {"FlopHouse1", "FlopHouse2"};
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.Bind<engine::IPreferences>(&preferences);
    world.services.Bind<FakeSceneFlow, ISceneLeaveSignal>(&sceneFlow);
    world.services.BindLazy<JsonSaveFeature, ISaveFeature>();
    world.LoadScene("FlopHouse1");
  }

  ISaveFeature& Store() { return *world.services.Get<ISaveFeature>(); }

  // SaveInQuit is set in the callback given to AddComponent, so the flag belongs to the
  // component's setup rather than being changed afterwards.
  CountingSaver& AddSaver(const std::string& name, bool saveInQuit = false) {
    return world.CreateObject(name).AddComponent<CountingSaver>(
        [&](CountingSaver& saver) { saver.SaveInQuit = saveInQuit; });
  }

  engine::World world;
  platform::MemoryStorage storage;
  // Built on storage, so it has to be declared after it: members are constructed in the order of
  // declaration.
  platform::FilePreferences preferences{storage};
  FakeSceneFlow sceneFlow;
};

// The list mixes a duplicate, an empty entry, a saver that opted out and a destroyed one. Loading
// goes by distinct saver, saving by entry, so Twice ends with one load and two saves.
TEST_F(SaversTest, ControllerLoadsEachListedSaverOnceButSavesEachEntry) {
  CountingSaver& twice = AddSaver("Twice");
  CountingSaver& skipped = AddSaver("Skipped");
  skipped.LoadInManager = false;
  skipped.SaveInManager = false;
  CountingSaver& gone = AddSaver("Gone");
  auto& controller = world.CreateObject("Saves").AddComponent<Save_LoadController>();
  controller.save_LoadScripts = {engine::Handle<Save_LoadBase>(&twice),
                                 {},
                                 engine::Handle<Save_LoadBase>(&skipped),
                                 engine::Handle<Save_LoadBase>(&gone),
                                 engine::Handle<Save_LoadBase>(&twice)};
  // Destroying the object and stepping the world before Load leaves a list entry whose saver is
  // gone; the controller has to pass over it just as it does over the empty one.
  world.Destroy(gone.object());
  world.Step(0.016f);
  int loaded = 0;
  // The listener copies the load count at the moment the event fires. Had the event come before
  // the loads, loaded would stay 0.
  controller.OnLoadSaves.AddListener([&] { loaded = twice.loads; });

  controller.Load();
  controller.Save();
  EXPECT_EQ(twice.loads, 1);
  EXPECT_EQ(loaded, 1) << "OnLoadSaves comes after the loads";
  EXPECT_EQ(twice.saves, 2);
  EXPECT_EQ(skipped.loads + skipped.saves, 0);

  // Two savers under one key would overwrite each other in the shelter's file.
  CountingSaver& clash = AddSaver("Clash");
  // The keys are made equal after the first Load, so the clash has to be found by the next Load;
  // the warning names both objects and the key.
  twice.Key = clash.Key = "Pad";
  controller.save_LoadScripts.push_back(engine::Handle<Save_LoadBase>(&clash));
  controller.Load();
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning,
                                           "'Twice' and 'Clash' both save under the key 'Pad'"));
}

// Listed is saved through the controller, Self through its own SaveInQuit flag, and Neither has no
// route to a save. Pause followed by quit counts as one occasion, so each of the first two is
// saved once.
TEST_F(SaversTest, PauseAndQuitSaveOnceUntilTheApplicationResumes) {
  CountingSaver& listed = AddSaver("Listed");
  CountingSaver& self = AddSaver("Self", true);
  CountingSaver& neither = AddSaver("Neither");
  auto& controller = world.CreateObject("Saves").AddComponent<Save_LoadController>();
  controller.save_LoadScripts = {engine::Handle<Save_LoadBase>(&listed)};

  world.ApplicationPause(true);
  world.ApplicationQuit();
  EXPECT_EQ(listed.saves, 1);
  EXPECT_EQ(self.saves, 1);
  // Resuming arms the savers again, so the next pause brings the count to 2. The direct DetectQuit
  // calls after it add nothing, as that pause has already saved.
  world.ApplicationPause(false);
  world.ApplicationPause(true);
  self.DetectQuit();
  controller.DetectQuit();
  EXPECT_EQ(listed.saves, 2);
  EXPECT_EQ(self.saves, 2);
  EXPECT_EQ(neither.saves, 0);
}

// The save file is named after the current scene, so saving has to happen while FlopHouse1 is
// still loaded. A save made after the change would land in FlopHouse2Data.json, which must not
// exist here.
TEST_F(SaversTest, LeavingTheShelterSavesIntoTheFileOfTheShelterLeft) {
  auto& pad = world.CreateObject("Pad").AddComponent<Save_LoadActivator>(
      [](Save_LoadActivator& activator) { activator.Key = "ReceptionPad"; });
  auto& controller = world.CreateObject("Saves").AddComponent<Save_LoadController>();
  controller.save_LoadScripts = {engine::Handle<Save_LoadBase>(&pad)};

  sceneFlow.BeforeSceneLoaded.Raise();
  world.LoadScene("FlopHouse2");
  auto saved = nlohmann::json::parse(*storage.Read("FlopHouse1Data.json"));
  // Keys and values are stored as two parallel arrays: the entry at one index in keys belongs to
  // the value at the same index in values.
  EXPECT_EQ(saved["Data"]["keys"], nlohmann::json::array({"ReceptionPad"}));
  EXPECT_EQ(saved["Data"]["values"], nlohmann::json::array({"True"}));
  EXPECT_FALSE(storage.Exists("FlopHouse2Data.json"));
  // The destroyed controller no longer listens.
  EXPECT_EQ(sceneFlow.BeforeSceneLoaded.Count(), 0u);
}

// An activator's saved state is a bool. Load raises OnLoad if true is recorded under its key; a
// missing key and a recorded false both leave the event alone.
TEST_F(SaversTest, AnActivatorReplaysItsEventOnlyWhenRecordedAsDone) {
  int replayed = 0;
  auto make = [&](const std::string& key) -> Save_LoadActivator& {
    auto& activator = world.CreateObject(key).AddComponent<Save_LoadActivator>(
        [&](Save_LoadActivator& made) { made.Key = key; });
    activator.OnLoad.AddListener([&] { ++replayed; });
    return activator;
  };
  Save_LoadActivator& fresh = make("Fresh");
  fresh.Load();
  EXPECT_EQ(replayed, 0);

  Save_LoadActivator& done = make("Done");
  // Save records true without raising the event, so the count moves only at the Load that follows.
  done.Save();  // recorded as done without having fired
  EXPECT_EQ(replayed, 0);
  done.Load();
  EXPECT_EQ(replayed, 1);
  // ActivateAndSave does both: it raises the event, taking the count from 1 to 2, and records the
  // key as done.
  fresh.ActivateAndSave();
  EXPECT_EQ(replayed, 2);
  EXPECT_TRUE(Store().Load("Fresh", false, SaveFileVariant::FlopHouseSpecific));

  Store().Save(false, "Off", SaveFileVariant::FlopHouseSpecific);
  make("Off").Load();
  EXPECT_EQ(replayed, 2);
}

// Both keys are recorded as done beforehand, so the order of the events shows when each flag
// loads.
TEST_F(SaversTest, LoadFlagsLoadAtCreationAndAtStart) {
  Store().Save(true, "Early", SaveFileVariant::FlopHouseSpecific);
  Store().Save(true, "Late", SaveFileVariant::FlopHouseSpecific);
  std::vector<std::string> order;
  auto make = [&](const std::string& key, bool inAwake, bool inStart) {
    // Flags and listener are set inside the creation callback because LoadInAwake loads during
    // AddComponent; a listener added after the call would miss that event.
    world.CreateObject(key).AddComponent<Save_LoadActivator>([&](Save_LoadActivator& activator) {
      activator.Key = key;
      activator.LoadInAwake = inAwake;
      activator.LoadInStart = inStart;
      activator.OnLoad.AddListener([&order, key] { order.push_back(key); });
    });
  };
  make("Early", true, false);
  make("Late", false, true);
  EXPECT_EQ(order, std::vector<std::string>{"Early"});
  // The first step runs the start phase, which is when Late loads.
  world.Step(0.016f);
  EXPECT_EQ(order, (std::vector<std::string>{"Early", "Late"}));
}

// PadKey is put in both stores on purpose: ResetProgress and DeleteSavedValues remove preferences,
// while the entry in the scene's save file has to survive.
TEST_F(SaversTest, ResettingAndDeletingKeysTouchPreferencesOnly) {
  CountingSaver& saver = AddSaver("Pad");
  saver.Key = "PadKey";
  preferences.SetInt("PadKey", 3);
  preferences.SetInt("Other", 4);
  Store().Save(true, "PadKey", SaveFileVariant::FlopHouseSpecific);
  saver.ResetProgress();
  EXPECT_FALSE(preferences.Has("PadKey"));
  EXPECT_TRUE(Store().IsKeyPresent("PadKey", SaveFileVariant::FlopHouseSpecific));

  auto& deleter =
      world.CreateObject("Reset").AddComponent<Save_Load_DeleteKeys>([](Save_Load_DeleteKeys& made) {
        // Absent was never stored; listing it must not keep Other from being deleted.
        made.keys = {"Other", "Absent"};
      });
  deleter.DeleteSavedValues();
  EXPECT_FALSE(preferences.Has("Other"));
  EXPECT_TRUE(Store().IsKeyPresent("PadKey", SaveFileVariant::FlopHouseSpecific));
}

// ParentsCount says how many ancestors go in front of the object's own name. For Level/Room/Pad, 1
// gives "Room/Pad" and 0 gives "Pad"; -1 takes the whole path, and 5 stops at the root as there
// are only two parents.
TEST_F(SaversTest, KeysCanBeMadeFromTheObjectPathOrAFreshGuid) {
  engine::Object& level = world.CreateObject("Level");
  engine::Object& room = world.CreateObject("Room", &level.transform());
  CountingSaver& saver = world.CreateObject("Pad", &room.transform()).AddComponent<CountingSaver>();
  saver.ParentsCount = 1;
  saver.SetKeyForName();
  EXPECT_EQ(saver.Key, "") << "only when KeyFromName is set";
  saver.KeyFromName = true;
  const std::pair<int, const char*> cases[] = {
      {1, "Room/Pad"}, {-1, "Level/Room/Pad"}, {0, "Pad"}, {5, "Level/Room/Pad"}};
  for (auto [parents, expected] : cases) {
    saver.ParentsCount = parents;
    saver.SetKeyForName();
    EXPECT_EQ(saver.Key, expected) << parents;
  }
  EXPECT_TRUE(saver.DisableKey());
  // The name is appended without a separator, so "Level/Room/Pad" becomes "Level/Room/PadPad".
  saver.AddGameObjNameToKey();
  EXPECT_EQ(saver.Key, "Level/Room/PadPad");
  EXPECT_EQ(saver.Name(), "+'Pad'");

  saver.GenerateGuid();
  std::string first = saver.Key;
  // The usual GUID text is 32 hex digits and 4 hyphens, 36 characters. The digit at index 14 is
  // the version, 4 for a random one.
  ASSERT_EQ(first.size(), 36u);
  for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(first[i], '-');
  EXPECT_EQ(first[14], '4');
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef-"), std::string::npos);
  saver.GenerateGuid();
  EXPECT_NE(saver.Key, first);
}

// Builds the same wiring from JSON: list entries are object paths, and events name a target, a
// call and an argument. The null entry keeps its slot, so the list has 3 entries.
TEST_F(SaversTest, ContentWiresSaversToTheirControllerAndTheirReplays) {
  support::TempContent content;
  engine::Assets assets(world, content.root());
  content.Write("Rooms/Kitchen", nlohmann::json::parse(R"({"object": {"name": "Kitchen", "children": [
        {"name": "Door", "components": [{"type": "Save_LoadActivator", "Key": "KitchenDoor", "LoadInManager": true,
          "OnLoad": [{"target": "Kitchen/Door/Leaf", "call": "SetActive", "arg": false}]}],
         "children": [{"name": "Leaf"}]},
        {"name": "Ready", "active": false},
        {"name": "Saves", "components": [{"type": "Save_LoadController",
          "save_LoadScripts": ["Kitchen/Door", null, "Kitchen/Door"],
          "OnLoadSaves": [{"target": "Kitchen/Ready", "call": "SetActive", "arg": true}]}]}]}})"));

  engine::Object* first = assets.Instantiate("Rooms/Kitchen");
  ASSERT_NE(first, nullptr);
  auto* controller = first->transform().Find("Saves")->object().GetComponent<Save_LoadController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->save_LoadScripts.size(), 3u);
  controller->Load();
  EXPECT_TRUE(first->transform().Find("Door/Leaf")->object().activeSelf()) << "nothing recorded yet";
  EXPECT_TRUE(first->transform().Find("Ready")->object().activeSelf());
  // Saves the door as done into the storage both instances share, which is what the second
  // instance reads.
  sceneFlow.BeforeSceneLoaded.Raise();

  engine::Object* second = assets.Instantiate("Rooms/Kitchen");
  second->transform().Find("Saves")->object().GetComponent<Save_LoadController>()->Load();
  // The first Kitchen still exists, so this also shows that the path in OnLoad reached the Leaf of
  // the second instance.
  EXPECT_FALSE(second->transform().Find("Door/Leaf")->object().activeSelf());
}

}  // namespace
}  // namespace game
