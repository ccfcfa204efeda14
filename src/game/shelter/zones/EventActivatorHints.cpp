/*
 * Polls the pad beside it on each physics step and invokes `OnSlider` or `OnHint` when its zone
 * becomes ready or stops being so.
 */
#include "game/shelter/zones/EventActivatorHints.h"

#include "game/shelter/zones/EventActivator.h"

namespace game {

void EventActivatorHints::OnCreated() { activator = object().GetComponent<EventActivator>(); }

void EventActivatorHints::PhysicsStep(float) {
  EventActivator* pad = activator.Get();
  if (pad == nullptr) return;
  bool ready = pad->EventIsRedy();
  // `lastState` begins false, so a pad that is not ready at first invokes nothing until it has
  // been ready once.
  if (ready == lastState) return;
  lastState = ready;
  if (ready) {
    OnSlider.Invoke();
  } else {
    OnHint.Invoke();
  }
}

void EventActivatorHints::Describe(engine::Schema<EventActivatorHints>& hints) {
  hints.Base<engine::Component>()
      .Field("Hint", &EventActivatorHints::Hint)
      .Field("Slider", &EventActivatorHints::Slider)
      .Field("OnHint", &EventActivatorHints::OnHint)
      .Field("OnSlider", &EventActivatorHints::OnSlider);
}

}  // namespace game
