#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/kit/timed/CancelableTimeActivator.h"
#include "game/kit/timed/CornerTimerSlot.h"
#include "game/kit/timed/ITimedOffer.h"
#include "game/kit/timed/TimedActivator.h"

namespace game {

class CornerTimersFeature;
class ISceneLeaveSignal;

/// A countdown that runs down every frame in game time and shows itself in a label and in a
/// corner timer, started and ended by bound activators. Leaving the shelter stops it and
/// removes the corner timer it made.
class UI_ReverseTimer : public engine::Component, public CornerTimerSlot {
 public:
  float startTimeInSeconds = 60;
  engine::Handle<engine::Label> timerText;
  std::string timeFormat = "mm\\:ss";
  engine::Handle<game::TimedActivator> timedActivator;
  engine::Handle<game::CancelableTimeActivator> cancelableTimeActivator;

  float currentTime = 0;
  bool isTimerRunning = false;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Frame(float dt);

  void SetTime(float timeInSeconds);
  void SetTimerDuration(std::shared_ptr<ITimedOffer> config);
  void RestartTimer();
  void RestartTimer(std::shared_ptr<ITimedOffer> config);
  void EndTimer();
  void StopTimer();
  void ResumeTimer();

  static void Describe(engine::Schema<UI_ReverseTimer>& timer);

 private:
  void Refresh();

  CornerTimersFeature* cornerTimers_ = nullptr;
  ISceneLeaveSignal* sceneLeave_ = nullptr;
  engine::Connection sceneLeaveConnection_;
  bool listening_ = false;
};

/// A marker kept with older scenes; it does nothing.
class ReversedTimer : public engine::Component {
 public:
  static void Describe(engine::Schema<ReversedTimer>& timer) { timer.Base<engine::Component>(); }
};

}  // namespace game
