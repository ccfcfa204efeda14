#pragma once

#include <memory>
#include <string>

#include "engine/content/Assets.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/boot/GameTypes.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/meta/crew_speed/BotsSpeedFeature.h"
#include "platform/device/MemoryStorage.h"
#include "support/TempContent.h"

namespace spawning_test {

/// The whole game's types on a 20 m floor of navigation mesh, with the save store, the crew
/// speed and the test's own templates, written by `templates` before the assets open.
struct SpawnWorld {
  engine::World world;
  support::TempContent content;
  std::unique_ptr<engine::Assets> assets;
  platform::MemoryStorage storage;

  template <typename Templates>
  explicit SpawnWorld(Templates&& templates) {
    game::RegisterGameTypes(world);
    templates(content);
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.BindLazy<game::JsonSaveFeature, game::ISaveFeature>();
    world.services.BindLazy<game::BotsSpeedFeature, game::IBotsSpeed>();
    engine::Object& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.1f, 0});
    floor.AddComponent<engine::NavSurface>([](engine::NavSurface& surface) {
      surface.size = {20, 0.2f, 20};
    });
    world.GetSystem<engine::NavigationSystem>().Refresh();
  }

  /// A walking hobo template: an agent, the walking layer and the given extra components.
  static void WriteHobo(const support::TempContent& content, const std::string& path, const std::string& name,
                        nlohmann::json extra) {
    nlohmann::json components = {{{"type", "NavAgent"}, {"speed", 3}}};
    for (auto& component : extra) components.push_back(component);
    content.Write(path, {{"object", {{"name", name}, {"components", components}}}});
  }

  void Step(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60);
  }
};

}  // namespace spawning_test
