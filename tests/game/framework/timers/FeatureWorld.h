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
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"

namespace support {

/// The save files as a map in memory, so tests can plant and read stored texts.
class MemorySaveTexts : public game::ISaveFeature {
 public:
  using Variant = game::SaveFileVariant;
  void Clear(Variant variant) override {
    std::erase_if(values, [&](const auto& entry) { return entry.first.first == variant; });
  }
  bool IsKeyPresent(std::string_view key, Variant variant) override {
    return LoadText(key, variant).has_value();
  }
  void DeleteKey(std::string_view key, Variant variant) override {
    values.erase({variant, std::string(key)});
  }
  std::optional<std::string> LoadText(std::string_view key, Variant variant) override {
    auto found = values.find({variant, std::string(key)});
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void SaveText(std::string text, std::string_view key, Variant variant) override {
    values[{variant, std::string(key)}] = std::move(text);
  }
  std::map<std::pair<Variant, std::string>, std::string> values;
};

/// A world with the game's types and content, a hand-set clock, the frame-loop hub driven by
/// the world's frames, the run-wide interface, and the save texts the timer and ad features use.
struct FeatureWorld {
  FeatureWorld() {
    game::RegisterGameTypes(world);
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::Assets>(&assets);
    world.services.Bind<game::ISaveFeature>(&saves);
    mono = &world.services.Own<game::MonoFeature>(std::make_unique<game::MonoFeature>(world));
    world.CreateObject("Hub").AddComponent<game::MonoServiceInjector>(
        [&](game::MonoServiceInjector& injector) { injector._monoService = mono; });
    ui = &Make<game::RuntimeUIFeature>();
    ui->Initialize();
  }

  /// The container of one of the interface's layers.
  engine::Transform* Layer(game::UI_Priority priority) const { return ui->PriorityContainer(priority); }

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
  game::MonoFeature* mono = nullptr;
  game::RuntimeUIFeature* ui = nullptr;
};

}  // namespace support
