/*
 * Checks how a controller gets its configuration: a wrong type is refused, a missing one is loaded
 * by type name, and one already set is left alone. The last test also covers the generator, which
 * hands out copies of configuration assets.
 */
#include "game/framework/core/BaseController.h"

#include <gtest/gtest.h>

#include "game/framework/core/DiInstanceGenerator.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace game {
namespace {

class DoorConfig : public BaseControllerConfig {
 public:
  float openSeconds = 2;
  static void Describe(engine::Schema<DoorConfig>& config) {
    config.Base<BaseControllerConfig>().Field("openSeconds", &DoorConfig::openSeconds);
  }
};

// Shares only the base with DoorConfig. It can therefore be passed to SetConfig, and the mismatch
// has to be caught at run time.
class LampConfig : public BaseControllerConfig {
 public:
  static void Describe(engine::Schema<LampConfig>& config) { config.Base<BaseControllerConfig>(); }
};

class Door : public BaseController<DoorConfig> {
 public:
  static void Describe(engine::Schema<Door>& door) { door.Base<BaseController<DoorConfig>>(); }
};

TEST(BaseController, ASiblingConfigurationIsRefusedWithBothTypeNamesAndTheOldOneStays) {
  engine::World world;
  auto& door = world.CreateObject("door").AddComponent<Door>();
  auto mine = std::make_shared<DoorConfig>();
  door.SetConfig(mine);
  // Announced before the call that logs it.
  support::ExpectLog::Error("Invalid config type. Expected DoorConfig, got LampConfig");
  door.SetConfig(std::make_shared<LampConfig>());
  EXPECT_EQ(door.config, mine);
}

TEST(BaseController, AutoconfigurationLoadsTheConfigsFolderByTypeNameOnlyWhenNoneIsSet) {
  engine::World world;
  // The asset names its type as text, so the type must be registered before it can be loaded.
  world.types.Add<DoorConfig>().Add<Door>();
  support::TempContent content;
  // 5 differs from the default of 2, so finding it proves that the value came from the asset.
  content.Write("Configs/DoorConfig", {{"type", "DoorConfig"}, {"openSeconds", 5}});
  engine::Assets assets(world, content.root());
  world.services.Bind<engine::Assets>(&assets);
  auto& door = world.CreateObject("door").AddComponent<Door>();
  door.TryAutoconfigure();
  ASSERT_NE(door.config, nullptr);
  EXPECT_FLOAT_EQ(door.config->openSeconds, 5);

  auto own = std::make_shared<DoorConfig>();
  door.config = own;
  door.TryAutoconfigure();
  EXPECT_EQ(door.config, own);

  // The generator copies configuration assets and makes injected plain objects.
  DiInstanceGenerator generator(world);
  auto copy = generator.CreateScriptableInstance<DoorConfig>("Configs/DoorConfig");
  ASSERT_NE(copy, nullptr);
  // Load gives the asset itself, so a copy has to be another object, or changes to it would reach
  // everyone who uses the asset.
  EXPECT_NE(copy, assets.Load<DoorConfig>("Configs/DoorConfig"));
  EXPECT_FLOAT_EQ(copy->openSeconds, 5);
}

}  // namespace
}  // namespace game
