#pragma once

#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/timers/TimerFeature.h"

namespace game {

/// The panel of small countdowns and notices in the screen's left corner. Timed activators,
/// the on-screen countdowns and the stage event put their corner timers and notices into it;
/// their owners destroy them. The panel itself lives for the whole run.
class CornerTimersFeature : public BaseFeature<> {
 public:
  static constexpr const char* PanelPath = "UI/Timers/LeftCornerTimers/Corner_Timers";
  static constexpr const char* TimerPathPrefix = "UI/Timers/LeftCornerTimers/CornerTimer_";
  static constexpr const char* NoticePathPrefix = "UI/Timers/LeftCornerTimers/";

  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;

  static void Describe(engine::Schema<CornerTimersFeature>& feature) {
    feature.Base<BaseFeature<>>()
        .Service(&CornerTimersFeature::_runtimeUIFeature)
        .Service(&CornerTimersFeature::_timerFeature);
  }

  /// Places the panel in the low layer.
  void Initialize();
  /// Places "CornerTimer_" + name in the middle layer and moves it into the panel; the object
  /// carries the corner-timer view. nullptr when there is no such template.
  engine::Object* SpawnCornerTimer(const std::string& name);
  /// The same for a notice template named `name`.
  engine::Object* SpawnNotify(const std::string& name);

  engine::Object* panel() const { return _cornerTimerPanel.Get(); }

 private:
  engine::Object* SpawnIntoPanel(const std::string& path);

  engine::Handle<engine::Object> _cornerTimerPanel;
};

}  // namespace game
