#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

/// The on-screen stick the player steers with. It waits, unseen, over its element's area; a
/// touch that begins there (and not on a button or panel above it) puts its base under the
/// finger, and the knob follows the finger within `radius`. The offset gives the axes in
/// [-1, 1] (right and up positive) and adds to the input's "Horizontal" and "Vertical" axes,
/// so keys and stick steer alike. Below `deadZone` it reads 0. `ForceRelease` lets go and
/// stays released until a new touch begins, so a popup can take the finger away.
class FloatingJoystick : public Graphic {
 public:
  float radius = 150;
  float deadZone = 0.1f;
  float baseSize = 300;
  float knobSize = 130;
  glm::vec4 baseColour{1.0f, 1.0f, 1.0f, 0.25f};
  glm::vec4 knobColour{1.0f, 1.0f, 1.0f, 0.6f};
  /// Shows the stick at rest in the middle of its area when no finger holds it.
  bool showWhenReleased = false;

  FloatingJoystick() { raycastTarget = false; }
  static void Describe(Schema<FloatingJoystick>& stick);

  float horizontal();
  float vertical();
  glm::vec2 axes();
  bool held();
  /// The finger that holds it, or -1.
  int fingerId();
  void ForceRelease();

  void OnEnabled() override;
  void OnDisabled() override;
  void Frame(float dt);
  void Draw(UiDrawContext& context, const UiRectangle& rect) override;

 private:
  void Refresh();
  int64_t frame_ = -1;
  int finger_ = -1;
  bool holdReleased_ = false;
  glm::vec2 centre_{0.0f};
  glm::vec2 knob_{0.0f};
  glm::vec2 axes_{0.0f};
  uint64_t feed_ = 0;
};

}  // namespace engine
