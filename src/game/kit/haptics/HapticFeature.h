#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "game/framework/core/BaseFeature.h"

namespace engine {
class World;
}

namespace game {

class DiInstanceGenerator;
class HapticManager;

/// Makes the run's haptic manager from its template at start-up and hands it to those that
/// vibrate on money events; the manager then lives across shelter changes.
class HapticFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view CommonUIFolder = "Managers";

  /// Creates "Managers/HapticManager" with its services injected; once per run.
  void Initialize();
  /// The manager made by `Initialize`, or nullptr before it or when its template is missing.
  HapticManager* Manager() const { return manager_.Get(); }

  static void Describe(engine::Schema<HapticFeature>& feature);

 private:
  DiInstanceGenerator* _diInstanceGenerator = nullptr;
  engine::World* world_ = nullptr;
  engine::Handle<HapticManager> manager_;
};

}  // namespace game
