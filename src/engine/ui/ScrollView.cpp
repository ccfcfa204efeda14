/*
 * Keeps a vertical list at an offset from its top, in pixels between 0 and `range()`, and derives
 * the normalised position from it. Drags and glides both go through `SetOffset`, which clamps,
 * places the content and raises the change. A position set by code waits in `pendingPosition_`
 * until `PlaceContent` finds the content with a height, and is then applied without raising the
 * change.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScrollView::Describe(Schema<ScrollView>& scroll) {
  scroll.Base<Component>()
      .Field("content", &ScrollView::content)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("onValueChanged", &ScrollView::onValueChanged);
  scroll.Operation("SetNormalizedPosition", &ScrollView::SetNormalizedPosition)
      .Operation("SetVelocity", &ScrollView::SetVelocity);
}

float ScrollView::range() const {
  auto* view = object().GetComponent<RectTransform>();
  RectTransform* list = content.Get();
  if (view == nullptr || list == nullptr) return 0;
  return std::max(0.0f, list->layoutRect().size.y - view->layoutRect().size.y);
}

float ScrollView::normalizedPosition() const {
  if (pendingPosition_) return *pendingPosition_;
  float span = range();
  // With nothing to scroll the list counts as being at the top. Otherwise an offset of 100 in a
  // range of 400 gives 0.75.
  return span <= 0 ? 1.0f : 1.0f - offset_ / span;
}

void ScrollView::SetNormalizedPosition(float position) {
  // `std::clamp` would let NaN through into the offset, so it is turned into the top position
  // first.
  if (std::isnan(position)) position = 1;
  pendingPosition_ = std::clamp(position, 0.0f, 1.0f);
  velocity_ = 0;
}

void ScrollView::SetOffset(float offset) {
  float clamped = std::clamp(offset, 0.0f, range());
  if (clamped == offset_) return;
  offset_ = clamped;
  PlaceContent();
  onValueChanged(normalizedPosition());
}

void ScrollView::PlaceContent() {
  RectTransform* list = content.Get();
  if (list == nullptr) return;
  if (pendingPosition_ && list->layoutRect().size.y > 0) {
    // The wish is cleared once it is turned into an offset, so later layouts keep the player's
    // scrolling. Position 0.25 with a range of 400 becomes offset 300.
    float position = *pendingPosition_;
    pendingPosition_.reset();
    offset_ = (1.0f - position) * range();
  }
  // Clamped on each layout, since the content may have shrunk or the view grown since the offset
  // was set.
  offset_ = std::clamp(offset_, 0.0f, range());
  list->anchorMin.y = list->anchorMax.y = 0;
  list->pivot.y = 0;
  list->anchoredPosition.y = -offset_;
}

void ScrollView::BeginDrag(glm::vec2 point) {
  dragging_ = true;
  velocity_ = 0;
  dragStartOffset_ = offset_;
  dragStartY_ = lastY_ = point.y;
}

void ScrollView::Drag(glm::vec2 point, float dt) {
  if (!dragging_) return;
  float before = offset_;
  // Measured from where the drag began, not from the last frame, so a finger that went past the
  // end must come back before the list moves again.
  SetOffset(dragStartOffset_ - (point.y - dragStartY_));
  if (dt > 0) {
    // Smoothed so that one uneven frame does not decide the glide.
    float speed = (offset_ - before) / dt;
    velocity_ = velocity_ * 0.5f + speed * 0.5f;
  }
  lastY_ = point.y;
}

void ScrollView::EndDrag() {
  dragging_ = false;
  if (!inertia) velocity_ = 0;
}

void ScrollView::Glide(float dt) {
  if (dragging_ || dt <= 0 || velocity_ == 0) return;
  float before = offset_;
  SetOffset(offset_ + velocity_ * dt);
  // An offset that did not change means that the list has reached an end, so the remaining speed
  // is dropped.
  if (offset_ == before) {
    velocity_ = 0;
    return;
  }
  // Raising the rate to `dt` makes the slowdown independent of the frame rate: 1000 at a rate of
  // 0.135 is 135 after one second, in however many steps.
  velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  // The decay alone only approaches zero, so a glide slower than one pixel per second is stopped
  // here.
  if (std::abs(velocity_) < 1.0f) velocity_ = 0;
}

}  // namespace engine
