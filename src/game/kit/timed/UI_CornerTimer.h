#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Label.h"

namespace game {

/// The view of one card in the corner-timer panel: a label for the time, hidden while no
/// countdown runs (with `deactivateObject`). The countdown displays drive it.
class UI_CornerTimer : public engine::Component {
 public:
  engine::Handle<engine::Label> timerText;
  engine::EventList<> OnStart;
  engine::EventList<> OnTimerStarted;
  engine::EventList<> OnTimerFinished;
  bool deactivateObject = true;

  void OnCreated() override;
  void StartTimerDisplay();
  void StopTimerDisplay();
  void UpdateTimerUI(std::string time);
  /// Raises the finished list: this is how content marks a finish from outside.
  void EventStart() { OnTimerFinished.Invoke(); }

  static void Describe(engine::Schema<UI_CornerTimer>& timer);
};

}  // namespace game
