#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace engine {

enum class InputEventType {
  PointerDown,
  PointerMove,
  PointerUp,
  KeyDown,
  KeyUp,
  WindowResized,
  Minimised,
  Restored,
  FocusGained,
  FocusLost,
  QuitRequested,
};

/// One thing the player or the system did, as the window reports it. Pointers carry an id (the
/// mouse is 0, each finger its own number from 1) and a position in output pixels from the
/// top-left; keys carry their name ("Escape", "Space", "A"); a resize carries the new output
/// size in pixels.
struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  int pointerId = 0;
  glm::vec2 position{0.0f};
  std::string key;
  bool repeat = false;
  glm::ivec2 size{0};
};

}  // namespace engine
