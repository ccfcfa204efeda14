/*
 * Finds where a marker for an unseen world position belongs on the rim of the screen, and draws it
 * as a disc with a dot. LateFrame projects the target, settles visibility, place and direction,
 * and moves the element; Draw uses the stored visibility and angle, so LateFrame has to run first.
 */
#include "engine/ui/OffScreenIndicator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void OffScreenIndicator::Describe(Schema<OffScreenIndicator>& indicator) {
  indicator.Base<Graphic>()
      .Field("margin", &OffScreenIndicator::margin)
      .Field("size", &OffScreenIndicator::size)
      .Field("arrowColour", &OffScreenIndicator::arrowColour);
  indicator.Operation("SetShown", &OffScreenIndicator::SetShown);
}

void OffScreenIndicator::LateFrame(float) {
  // Cleared first so that every early return below leaves the marker hidden.
  visible_ = false;
  if (!shown_ || !project_) return;
  auto& ui = world().GetSystem<UiSystem>();
  glm::vec3 projected = project_(target_);
  glm::vec2 point = ui.ScreenToDesign(glm::vec2(projected));
  glm::vec2 screen = ui.designSize();
  glm::vec2 low(margin);
  glm::vec2 high = glm::max(low, screen - glm::vec2(margin));
  bool behind = projected.z < 0;
  // The test uses the full screen without the margin, so a target near the edge but in view shows
  // no marker.
  bool inside = point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
  if (inside && !behind) return;
  glm::vec2 centre = screen * 0.5f;
  glm::vec2 direction = point - centre;
  // Behind the camera the projection mirrors: the place lies the other way.
  if (behind) direction = -direction;
  // A target straight behind the centre has no direction, so the marker goes to the bottom.
  if (glm::length(direction) < 1e-3f) direction = glm::vec2(0.0f, 1.0f);
  glm::vec2 half = (high - low) * 0.5f;
  // The nearer side decides: half sizes (410, 210) and direction (820, 210) give min(0.5, 1), so
  // the marker sits (410, 105) from the centre.
  float reach = std::min(direction.x != 0 ? half.x / std::abs(direction.x) : 1e9f,
                         direction.y != 0 ? half.y / std::abs(direction.y) : 1e9f);
  at_ = centre + direction * reach;
  angle_ = std::atan2(-direction.y, direction.x) * 57.29578f;
  visible_ = true;
  if (auto* rect = object().GetComponent<RectTransform>()) {
    RectTransform* parent = rect->parentRect();
    // The anchor used below is the parent's top-left, so the point must be relative to that corner
    // in the parent's unscaled frame.
    glm::vec2 local = parent != nullptr ? parent->ScreenToLayout(at_) - parent->layoutRect().position : at_;
    rect->pivot = glm::vec2(0.5f);
    rect->Place(glm::vec2(0.0f), glm::vec2(size), local);
  }
}

void OffScreenIndicator::Draw(UiDrawContext& context, const UiRectangle& rect) {
  if (!visible_) return;
  glm::vec4 fill = colour;
  fill.a *= context.alpha;
  float extent = std::min(rect.size.x, rect.size.y);
  glm::vec2 centre = rect.centre();
  context.layer.Rect(UiRect{centre - glm::vec2(extent * 0.5f), glm::vec2(extent), fill, extent * 0.5f});
  // A small dot on the rim shows which way to look.
  float radians = angle_ / 57.29578f;
  // Angles count upwards but y grows downwards, hence the minus: 90 degrees gives (0, -1).
  glm::vec2 towards(std::cos(radians), -std::sin(radians));
  float dot = extent * 0.3f;
  glm::vec4 arrow = arrowColour;
  arrow.a *= context.alpha;
  glm::vec2 at = centre + towards * (extent * 0.5f);
  context.layer.Rect(UiRect{at - glm::vec2(dot * 0.5f), glm::vec2(dot), arrow, dot * 0.5f});
}

}  // namespace engine
