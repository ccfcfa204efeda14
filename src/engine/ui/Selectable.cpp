/*
 * Brackets the pointer hooks with a pressed flag, so drags and releases reach them only after a
 * press.
 */
#include "engine/ui/Selectable.h"

namespace engine {

void Selectable::BeginPress(glm::vec2 point) {
  pressed_ = true;
  PointerPressed(point);
}

void Selectable::DragPress(glm::vec2 point) {
  if (pressed_) PointerDragged(point);
}

void Selectable::EndPress(glm::vec2 point, bool over) {
  if (!pressed_) return;
  // Cleared before the hook, so `pressed()` already reads false inside `PointerReleased`.
  pressed_ = false;
  PointerReleased(point, over);
}

}  // namespace engine
