#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

/// A marker at the edge of the screen that points to a place in the world that is out of
/// sight (a customer waiting, a full recycler). The caller gives the world position and a way
/// to turn world positions into window pixels (x, y from the top-left; z below 0 when behind
/// the camera). While the place is on screen, or while switched off, nothing shows. The marker
/// moves its own element; `angleDegrees` is the direction it points (0 is right, 90 is up).
class OffScreenIndicator : public Graphic {
 public:
  /// Distance from the screen edge in design pixels.
  float margin = 90;
  float size = 90;
  glm::vec4 arrowColour{1.0f};

  using WorldToScreen = std::function<glm::vec3(glm::vec3)>;
  void SetProjection(WorldToScreen projection) { project_ = std::move(projection); }
  void SetTarget(glm::vec3 target) { target_ = target; }
  void SetShown(bool shown) { shown_ = shown; }

  static void Describe(Schema<OffScreenIndicator>& indicator);

  /// Whether it shows this frame (the target is off screen and it is switched on).
  bool visible() const { return visible_; }
  float angleDegrees() const { return angle_; }
  /// Where it sits, in design pixels.
  glm::vec2 position() const { return at_; }

  void LateFrame(float dt);
  void Draw(UiDrawContext& context, const UiRectangle& rect) override;

 private:
  WorldToScreen project_;
  glm::vec3 target_{0.0f};
  bool shown_ = true;
  bool visible_ = false;
  float angle_ = 0;
  glm::vec2 at_{0.0f};
};

}  // namespace engine
