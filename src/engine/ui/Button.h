#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A finger-sized button: shrinks to `pressScale` while held, and raises `onClick` when the
/// press is released over it. `onPointerDown` and `onPointerUp` are raised on every press and
/// release, click or not; the object's components also hear them as pointer calls.
class Button : public Selectable {
 public:
  EventList<> onClick;
  EventList<> onPointerDown;
  EventList<> onPointerUp;
  float pressScale = 0.92f;

  static void Describe(Schema<Button>& button);

  /// Acts as a click from code (when interactable).
  void Click();

  void PointerPressed(glm::vec2 point) override;
  void PointerReleased(glm::vec2 point, bool over) override;
  void OnDisabled() override;

 private:
  void Restore();
  glm::vec3 restScale_{1.0f};
  bool shrunk_ = false;
};

}  // namespace engine
