#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// Maps the interface's design space onto the output: one uniform scale that fits the whole
/// design size in the window, centred. Layout uses it to turn pointer pixels back into design
/// coordinates; the renderer uses it to draw.
struct UiTransform {
  float scale = 1.0f;
  glm::vec2 offset{0.0f};

  static UiTransform Fit(glm::vec2 designSize, glm::vec2 outputSize);
  glm::vec2 ToPixels(glm::vec2 design) const { return offset + design * scale; }
  glm::vec2 ToDesign(glm::vec2 pixels) const { return (pixels - offset) / scale; }
};

}  // namespace engine
