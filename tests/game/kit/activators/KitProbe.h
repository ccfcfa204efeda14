#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "game/framework/save/ISaveFeature.h"

namespace kit_test {

/// A target for authored calls that counts them and keeps the objects it was given.
class Probe : public engine::Component {
 public:
  int hits = 0;
  std::vector<engine::Handle<engine::Transform>> seen;
  std::vector<int> numbers;

  void Hit() { ++hits; }
  void HitWith(engine::Transform* target) {
    ++hits;
    seen.emplace_back(target);
  }
  void Number(int value) { numbers.push_back(value); }

  static void Describe(engine::Schema<Probe>& probe) {
    probe.Base<engine::Component>()
        .Operation("Hit", &Probe::Hit)
        .Operation("HitWith", &Probe::HitWith)
        .Operation("Number", &Probe::Number);
  }
};

/// Adds an authored call to `list`, as content would: the call gets the list's argument when
/// it carries one.
template <typename... A>
void Wire(engine::EventList<A...>& list, engine::Component& target, const std::string& operation) {
  engine::EventCall call;
  call.target = engine::Handle<engine::Thing>(&target);
  call.operation = operation;
  call.carried = sizeof...(A) > 0;
  call.resolved = target.type().FindOperation(operation, engine::EventList<A...>::RaisedKind());
  list.calls.push_back(call);
}

/// The save store in memory, as text per file and key.
class MemorySaves : public game::ISaveFeature {
 public:
  std::map<std::pair<game::SaveFileVariant, std::string>, std::string> values;

  void Clear(game::SaveFileVariant file) override {
    std::erase_if(values, [&](auto& entry) { return entry.first.first == file; });
  }
  bool IsKeyPresent(std::string_view key, game::SaveFileVariant file) override {
    return values.contains({file, std::string(key)});
  }
  void DeleteKey(std::string_view key, game::SaveFileVariant file) override {
    values.erase({file, std::string(key)});
  }
  std::optional<std::string> LoadText(std::string_view key, game::SaveFileVariant file) override {
    auto it = values.find({file, std::string(key)});
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void SaveText(std::string text, std::string_view key, game::SaveFileVariant file) override {
    values[{file, std::string(key)}] = std::move(text);
  }
};

/// Steps the world in frames of 0.02 s, one physics step each.
inline void StepFor(engine::World& world, double seconds) {
  int frames = static_cast<int>(seconds / 0.02 + 0.5);
  for (int i = 0; i < frames; ++i) world.Step(0.02f);
}

}  // namespace kit_test
