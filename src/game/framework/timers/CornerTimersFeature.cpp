/*
 * Places a corner panel through the runtime interface and then fills it with timers and notices.
 * Initialize has to run first, because the spawn methods move each new element under the panel it
 * made. They share one path: build the template path, generate the element, reparent it.
 */
#include "game/framework/timers/CornerTimersFeature.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace game {

void CornerTimersFeature::Initialize() {
  if (_runtimeUIFeature == nullptr) {
    engine::Log::Error("[CornerTimersFeature] No runtime interface to place the corner panel in");
    return;
  }
  if (engine::Object* made = _runtimeUIFeature->GenerateUIElement(PanelPath, UI_Priority::Low)) {
    _cornerTimerPanel = engine::Handle<engine::Object>(made);
  }
}

engine::Object* CornerTimersFeature::SpawnCornerTimer(const std::string& name) {
  // The name "Boost" would ask for "UI/Timers/LeftCornerTimers/CornerTimer_Boost".
  return SpawnIntoPanel(TimerPathPrefix + name);
}

engine::Object* CornerTimersFeature::SpawnNotify(const std::string& name) {
  return SpawnIntoPanel(NoticePathPrefix + name);
}

engine::Object* CornerTimersFeature::SpawnIntoPanel(const std::string& path) {
  if (_runtimeUIFeature == nullptr) return nullptr;
  engine::Object* made = _runtimeUIFeature->GenerateUIElement(path, UI_Priority::Middle);
  if (made == nullptr) return nullptr;
  // The handle is empty when the panel was not made or no longer exists; the element is still
  // returned, so the caller gets a working object either way.
  if (engine::Object* panel = _cornerTimerPanel.Get()) {
    made->transform().SetParent(&panel->transform(), false);
  } else {
    engine::Log::Warning("[CornerTimersFeature] No corner panel; \"{}\" stays in the middle layer", path);
  }
  return made;
}

}  // namespace game
