/*
 * Keeps the checkmark's active state in step with `isOn`; a click and `SetIsOn` share one path,
 * which updates the mark before listeners hear of the change.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Describe(Schema<Toggle>& toggle) {
  toggle.Base<Selectable>()
      .Field("isOn", &Toggle::isOn)
      .Field("checkmark", &Toggle::checkmark)
      .Field("onValueChanged", &Toggle::onValueChanged);
  toggle.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  Show();
}

void Toggle::PointerReleased(glm::vec2, bool over) {
  // `interactable` is read at the release, so a toggle switched off during the press does not
  // flip.
  if (over && interactable) SetIsOn(!isOn);
}

void Toggle::Show() {
  if (Object* mark = checkmark.Get()) mark->SetActive(isOn);
}

}  // namespace engine
