/*
 * Shows and hides the card, raises the matching event list and writes the text it is given; the
 * counting itself is done by the displays that call it.
 */
#include "game/kit/timed/UI_CornerTimer.h"

namespace game {

void UI_CornerTimer::OnCreated() {
  // Hidden before `OnStart` is raised, so its listeners find the card already inactive.
  if (deactivateObject) object().SetActive(false);
  OnStart.Invoke();
}

void UI_CornerTimer::StartTimerDisplay() {
  // Shown whatever `deactivateObject` says; that flag only governs hiding, so a card without it
  // stays visible between countdowns.
  object().SetActive(true);
  OnTimerStarted.Invoke();
}

void UI_CornerTimer::StopTimerDisplay() {
  if (deactivateObject) object().SetActive(false);
  OnTimerFinished.Invoke();
}

void UI_CornerTimer::UpdateTimerUI(std::string time) {
  // A card without a label still handles its start and finish events.
  if (engine::Label* label = timerText.Get()) label->SetText(std::move(time));
}

void UI_CornerTimer::Describe(engine::Schema<UI_CornerTimer>& timer) {
  timer.Base<engine::Component>()
      .Field("timerText", &UI_CornerTimer::timerText)
      .Field("OnStart", &UI_CornerTimer::OnStart)
      .Field("OnTimerStarted", &UI_CornerTimer::OnTimerStarted)
      .Field("OnTimerFinished", &UI_CornerTimer::OnTimerFinished)
      .Field("deactivateObject", &UI_CornerTimer::deactivateObject)
      .Operation("StartTimerDisplay", &UI_CornerTimer::StartTimerDisplay)
      .Operation("StopTimerDisplay", &UI_CornerTimer::StopTimerDisplay)
      .Operation("UpdateTimerUI", &UI_CornerTimer::UpdateTimerUI)
      .Operation("EventStart", &UI_CornerTimer::EventStart);
}

}  // namespace game
