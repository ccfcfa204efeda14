#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned box in interface design pixels: `position` is the top-left corner, y grows
/// downwards as on the screen.
struct UiRectangle {
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 min() const { return position; }
  glm::vec2 max() const { return position + size; }
  glm::vec2 centre() const { return position + size * 0.5f; }
  bool Contains(glm::vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
           point.y <= position.y + size.y;
  }
  UiRectangle Intersect(const UiRectangle& other) const {
    glm::vec2 low = glm::max(min(), other.min());
    glm::vec2 high = glm::max(low, glm::min(max(), other.max()));
    return {low, high - low};
  }
};

}  // namespace engine
