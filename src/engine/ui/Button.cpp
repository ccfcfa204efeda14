/*
 * Turns presses and releases into a scale change, calls on the object's other components and event
 * lists. A release restores the size and reports pointer-up before it goes on to Click, so a click
 * is heard last.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Object.h"

namespace engine {

void Button::Describe(Schema<Button>& button) {
  button.Base<Selectable>()
      .Field("onClick", &Button::onClick)
      .Field("onPointerDown", &Button::onPointerDown)
      .Field("onPointerUp", &Button::onPointerUp)
      .Field("pressScale", &Button::pressScale);
  button.Operation("Click", &Button::Click);
}

void Button::Click() {
  if (!interactable) return;
  for (const auto& component : object().components()) {
    if (component.get() != this) component->OnPointerClick();
  }
  onClick();
}

void Button::PointerPressed(glm::vec2) {
  // A second press without a release must not save the shrunken scale as the one to restore.
  if (!shrunk_) {
    restScale_ = transform().localScale();
    transform().SetLocalScale(restScale_ * glm::vec3(pressScale, pressScale, 1.0f));
    shrunk_ = true;
  }
  for (const auto& component : object().components()) {
    if (component.get() != this) component->OnPointerDown();
  }
  onPointerDown();
}

void Button::PointerReleased(glm::vec2, bool over) {
  Restore();
  for (const auto& component : object().components()) {
    if (component.get() != this) component->OnPointerUp();
  }
  onPointerUp();
  if (over) Click();
}

// Switching off mid-press would otherwise leave the button small.
void Button::OnDisabled() { Restore(); }

void Button::Restore() {
  if (!shrunk_) return;
  shrunk_ = false;
  transform().SetLocalScale(restScale_);
}

}  // namespace engine
