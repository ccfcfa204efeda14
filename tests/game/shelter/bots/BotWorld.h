#pragma once

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/meta/crew_speed/BotsSpeedFeature.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/bots/IBotsSpeed.h"

namespace game::test {

/// A world with a 20 m floor on the navigation mesh and the crew speed service, where bots
/// are made with their agent first (as content lists them) unless asked otherwise.
struct BotWorld {
  engine::World world;
  BotsSpeedFeature* crewSpeed = nullptr;

  BotWorld() {
    world.types.Add<engine::NavSurface>().Add<engine::NavObstacle>().Add<engine::NavAgent>();
    world.types.Add<BotsSpeedFeature>().Add<BotNavigation>();
    crewSpeed = &world.services.Own<BotsSpeedFeature, IBotsSpeed>(std::make_unique<BotsSpeedFeature>());
    engine::Object& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.1f, 0});
    floor.AddComponent<engine::NavSurface>([](engine::NavSurface& surface) {
      surface.size = {20, 0.2f, 20};
    });
    world.GetSystem<engine::NavigationSystem>().Refresh();
  }

  /// A bot at `position`; `setup` runs on its walking layer before the creation steps.
  template <typename Setup>
  BotNavigation& Bot(const char* name, engine::Vec3 position, Setup&& setup, bool layerFirst = false) {
    engine::Object& bot = world.BeginConstruction(name, nullptr);
    bot.transform().SetPosition(position);
    BotNavigation* navigation = nullptr;
    if (layerFirst) navigation = &bot.AddComponent<BotNavigation>();
    bot.AddComponent<engine::NavAgent>().speed = 2;
    if (!layerFirst) navigation = &bot.AddComponent<BotNavigation>();
    setup(*navigation);
    world.FinishConstruction(bot);
    return *navigation;
  }
  BotNavigation& Bot(const char* name, engine::Vec3 position) {
    return Bot(name, position, [](BotNavigation&) {});
  }

  engine::Transform& Point(const char* name, engine::Vec3 position) {
    engine::Object& point = world.CreateObject(name);
    point.transform().SetPosition(position);
    return point.transform();
  }

  /// Steps frames of 1/60 s until `done` holds or `seconds` have passed; true when it held.
  template <typename Done>
  bool StepUntil(Done&& done, double seconds = 10) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      world.Step(1.0f / 60);
    }
    return done();
  }
  void Step(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) world.Step(1.0f / 60);
  }
};

}  // namespace game::test
