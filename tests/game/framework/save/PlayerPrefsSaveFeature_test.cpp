/*
 * Checks that values saved under plain keys land in the preferences behind a scene prefix and can
 * be read back through the store. The world, storage and preferences are bound as services and a
 * scene is loaded before the store is injected and used; assertions then look both through the
 * store and directly into the preferences.
 */
#include "game/framework/save/PlayerPrefsSaveFeature.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/MemoryStorage.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

TEST(PlayerPrefsSaveFeatureTest, PlainKeysArePrefixedWithTheSceneAndEverySaveIsWrittenOut) {
  engine::World world;
  platform::MemoryStorage storage;
  platform::FilePreferences preferences(storage);
  world.services.Bind<engine::World>(&world);
  world.services.Bind<engine::IPreferences>(&preferences);
  world.buildList = {"FlopHouse1"};
  ASSERT_TRUE(world.LoadScene("FlopHouse1"));
  PlayerPrefsSaveFeature store;
  world.services.Inject(&store);

  store.Save("Level", 3);
  store.Save("Seen", true);
  store.Save("Name", "Bob");  // a text, not a bool
  store.Save("Coins", uint64_t{18446744073709551615u});
  EXPECT_EQ(preferences.GetInt("FlopHouse1_Level"), 3);
  EXPECT_EQ(preferences.GetInt("FlopHouse1_Seen"), 1);
  EXPECT_EQ(preferences.GetString("FlopHouse1_Name"), "Bob");
  EXPECT_EQ(store.LoadUlong("Coins"), 18446744073709551615u);
  EXPECT_TRUE(store.LoadBool("Seen"));
  EXPECT_TRUE(storage.Exists("preferences.json"));

  // "x1" does not parse as a number, so the load hands back the given default, 7.
  store.SaveWithoutPrefix("Bare", "x1");
  EXPECT_EQ(store.LoadUlongWithoutPrefix("Bare", 7), 7u);
  EXPECT_TRUE(store.IsKeyPresent("Bare", false));
  EXPECT_FALSE(store.IsKeyPresent("Bare", true));
  // Level now exists bare and prefixed; one DeleteKey must remove both.
  store.SaveWithoutPrefix("Level", 9);
  store.DeleteKey("Level");
  EXPECT_FALSE(preferences.Has("Level"));
  EXPECT_FALSE(preferences.Has("FlopHouse1_Level"));
}

}  // namespace
}  // namespace game
