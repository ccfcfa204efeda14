#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "game/kit/activators/IActivatorSaves.h"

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

/// The save store in memory, as text per file and key, so a value can be made unreadable.
class MemorySaves : public game::IActivatorSaves {
 public:
  std::map<std::pair<int, std::string>, std::string> values;

  bool IsKeyPresent(std::string_view key, game::ActivatorSaveFile file) override {
    return values.contains({static_cast<int>(file), std::string(key)});
  }
  int LoadInt(std::string_view key, int defaultValue, game::ActivatorSaveFile file) override {
    auto it = values.find({static_cast<int>(file), std::string(key)});
    if (it == values.end()) return defaultValue;
    try {
      size_t used = 0;
      int value = std::stoi(it->second, &used);
      return used == it->second.size() ? value : defaultValue;
    } catch (const std::exception&) {
      return defaultValue;
    }
  }
  void SaveInt(int value, std::string_view key, game::ActivatorSaveFile file) override {
    values[{static_cast<int>(file), std::string(key)}] = std::to_string(value);
  }
  bool LoadBool(std::string_view key, bool defaultValue, game::ActivatorSaveFile file) override {
    auto it = values.find({static_cast<int>(file), std::string(key)});
    if (it == values.end()) return defaultValue;
    return it->second == "true" ? true : it->second == "false" ? false : defaultValue;
  }
  void SaveBool(bool value, std::string_view key, game::ActivatorSaveFile file) override {
    values[{static_cast<int>(file), std::string(key)}] = value ? "true" : "false";
  }
};

/// Steps the world in frames of 0.02 s, one physics step each.
inline void StepFor(engine::World& world, double seconds) {
  int frames = static_cast<int>(seconds / 0.02 + 0.5);
  for (int i = 0; i < frames; ++i) world.Step(0.02f);
}

}  // namespace kit_test
