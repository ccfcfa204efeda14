/*
 * Gives a canvas its rectangle and works out its design size from the window's shape.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::OnCreated() {
  if (object().GetComponent<RectTransform>() == nullptr) object().AddComponent<RectTransform>();
}

glm::vec2 Canvas::DesignSizeFor(glm::vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return referenceSize;
  float scale = 1;
  switch (match) {
    case CanvasMatch::Width:
      scale = screen.x / referenceSize.x;
      break;
    case CanvasMatch::Height:
      scale = screen.y / referenceSize.y;
      break;
    case CanvasMatch::Expand:
      scale = std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
      break;
  }
  // With Expand and a 1080 by 1920 reference, a 1536 by 2048 screen gives min(1.42, 1.07), so the
  // design grows to 1440 by 1920.
  return screen / scale;
}

}  // namespace engine
