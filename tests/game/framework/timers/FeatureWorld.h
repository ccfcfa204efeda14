#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "game/boot/GameTypes.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/timers/ISaveTexts.h"
#include "game/framework/timers/IUiElementPlacer.h"

namespace support {

/// The save files as a map in memory, so tests can plant and read stored texts.
class MemorySaveTexts : public game::ISaveTexts {
 public:
  std::optional<std::string> LoadText(const std::string& key, File file) override {
    auto found = values.find({file, key});
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void SaveText(const std::string& text, const std::string& key, File file) override {
    values[{file, key}] = text;
    ++writes;
  }
  std::map<std::pair<File, std::string>, std::string> values;
  int writes = 0;
};

/// The run-wide interface's layers as six plain containers; elements come from the game's
/// own content.
class LayerPlacer : public game::IUiElementPlacer {
 public:
  LayerPlacer(engine::World& world, engine::Assets& assets) : assets_(assets) {
    for (int i = 0; i < 6; ++i) {
      engine::Object& layer = world.CreateObject("Layer" + std::to_string(i));
      world.KeepAcrossLoads(layer);
      layers.push_back(&layer);
    }
  }
  engine::Object* GenerateUIElement(const std::string& path, game::UiPlacementLayer layer) override {
    return assets_.Instantiate(path, &layers[static_cast<size_t>(layer)]->transform());
  }
  engine::Object& Layer(game::UiPlacementLayer layer) { return *layers[static_cast<size_t>(layer)]; }
  std::vector<engine::Object*> layers;

 private:
  engine::Assets& assets_;
};

/// A world with the game's types and content, a hand-set clock, the frame-loop hub driven by
/// the world's frames, and the save store and interface layers the timer and ad features use.
struct FeatureWorld {
  FeatureWorld() {
    game::RegisterGameTypes(world);
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::Assets>(&assets);
    world.services.Bind<game::ISaveTexts>(&saves);
    world.services.Bind<game::IUiElementPlacer>(&placer);
    mono = &world.services.Own<game::MonoFeature>(std::make_unique<game::MonoFeature>(world));
    world.CreateObject("Hub").AddComponent<game::MonoServiceInjector>(
        [&](game::MonoServiceInjector& injector) { injector._monoService = mono; });
  }

  /// Steps frames of `seconds` of real time each.
  void Step(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(seconds);
  }

  template <typename T>
  T& Make() {
    T& made = world.services.Own<T>(std::make_unique<T>());
    world.services.Inject(&made);
    return made;
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::World world{engine::World::Options{1, clock}};
  engine::Assets assets{world, SHELTER_CONTENT_DIR};
  MemorySaveTexts saves;
  LayerPlacer placer{world, assets};
  game::MonoFeature* mono = nullptr;
};

}  // namespace support
