#pragma once

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/GameFixture.h"

namespace support {

/// The whole game with taps aimed at the interface's own elements, as a player finds them on
/// the screen: the centre of an element is where the finger lands.
class MetaScreen : public GameFixture {
 protected:
  /// The screen pixel at the centre of the element at `path`.
  engine::Vec2 CentreOf(const std::string& path) {
    StepFrames(1);
    auto* rect = Find(path).GetComponent<engine::RectTransform>();
    if (rect == nullptr) throw std::runtime_error(path + " is no interface element");
    return world->GetSystem<engine::UiSystem>().DesignToScreen(rect->screenRect().centre());
  }
  void TapOn(const std::string& path) { Tap(CentreOf(path)); }
  bool Shows(const std::string& path) {
    engine::Object* found = world->Find(path.substr(0, path.find('/')));
    if (found == nullptr) return false;
    if (path.find('/') == std::string::npos) return found->activeInHierarchy();
    engine::Transform* below = found->transform().Find(path.substr(path.find('/') + 1));
    return below != nullptr && below->object().activeInHierarchy();
  }
  /// Advances the wall clock without stepping the game.
  void Wait(engine::Ticks ticks) { clock->Advance(ticks); }
};

inline constexpr engine::Ticks kMinute = 60 * engine::kTicksPerSecond;
inline constexpr engine::Ticks kHour = 60 * kMinute;
inline constexpr engine::Ticks kDay = 24 * kHour;

}  // namespace support
