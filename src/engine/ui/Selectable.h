#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// Base of the elements that a pointer presses: buttons, toggles, sliders. The interface system
/// finds the nearest one above the element that was hit and hands it the press, its movement
/// and its release (points in canvas design pixels). A press that moves farther than the drag
/// threshold inside a scroll view is handed to the scroll view instead, unless
/// `ignoreDragThreshold` is set or the element keeps its drags (a slider).
class Selectable : public Component {
 public:
  bool interactable = true;
  bool ignoreDragThreshold = false;

  static void Describe(Schema<Selectable>& selectable) {
    selectable.Base<Component>()
        .Field("interactable", &Selectable::interactable)
        .Field("ignoreDragThreshold", &Selectable::ignoreDragThreshold);
    selectable.Operation("SetInteractable", &Selectable::SetInteractable);
  }

  void SetInteractable(bool value) { interactable = value; }
  bool pressed() const { return pressed_; }

  virtual bool KeepsDrags() const { return false; }
  virtual void PointerPressed(glm::vec2 /*point*/) {}
  virtual void PointerDragged(glm::vec2 /*point*/) {}
  /// `over` tells whether the release is still over the element: only then is it a click.
  virtual void PointerReleased(glm::vec2 /*point*/, bool /*over*/) {}

  /// Called by the interface system; they keep `pressed()` and call the hooks above.
  void BeginPress(glm::vec2 point);
  void DragPress(glm::vec2 point);
  void EndPress(glm::vec2 point, bool over);

 private:
  bool pressed_ = false;
};

}  // namespace engine
