/*
 * Works out interface rectangles from anchors, pivot and size, and maps between an element's
 * layout frame and the screen. Resolve takes the parent's rectangle, origin and scale and stores
 * this element's own, so parents must be resolved before children. The screen queries read those
 * stored values and do not see a changed field until the next Resolve.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Object.h"

namespace engine {

void RectTransform::Describe(Schema<RectTransform>& rect) {
  rect.Base<Component>()
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
glm::vec2 RectTransform::offsetMax() const {
  return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsets(glm::vec2 offsetMinimum, glm::vec2 offsetMaximum) {
  sizeDelta = offsetMaximum - offsetMinimum;
  anchoredPosition = offsetMinimum + sizeDelta * pivot;
}

void RectTransform::Stretch(glm::vec2 insetTopLeft, glm::vec2 insetBottomRight) {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  // An inset from the bottom-right points back towards the top-left, so its offset is negative.
  SetOffsets(insetTopLeft, -insetBottomRight);
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  anchoredPosition = position;
}

RectTransform* RectTransform::parentRect() const {
  // Ancestors without a RectTransform are stepped over, so plain objects may sit between two
  // elements.
  for (Transform* at = transform().parent(); at != nullptr; at = at->parent()) {
    if (auto* rect = at->object().GetComponent<RectTransform>()) return rect;
  }
  return nullptr;
}

UiRectangle RectTransform::screenRect() const {
  return {origin_ + scale_ * layoutRect_.position, scale_ * layoutRect_.size};
}

glm::vec2 RectTransform::ScreenToLayout(glm::vec2 point) const {
  // A scale of 0 cannot be undone; dividing by 1 on that axis keeps the result finite.
  glm::vec2 safe = glm::vec2(scale_.x == 0.0f ? 1.0f : scale_.x, scale_.y == 0.0f ? 1.0f : scale_.y);
  return (point - origin_) / safe;
}

glm::vec2 RectTransform::LayoutToScreen(glm::vec2 point) const { return origin_ + scale_ * point; }

void RectTransform::Resolve(const UiRectangle& parent, glm::vec2 parentOrigin, glm::vec2 parentScale) {
  glm::vec2 low = parent.position + parent.size * anchorMin;
  glm::vec2 high = parent.position + parent.size * anchorMax;
  glm::vec2 size = high - low + sizeDelta;
  // In a parent 400 wide with anchors 0 and 1, delta -30, position -5 and pivot 0.5, the size is
  // 370, the pivot lies at 195 and the left edge at 10.
  glm::vec2 pivotAt = low + (high - low) * pivot + anchoredPosition;
  layoutRect_ = {pivotAt - size * pivot, size};
  glm::vec2 own(transform().localScale());
  // Children live in the same layout frame, scaled about this element's pivot.
  origin_ = parentOrigin + parentScale * (glm::vec2(1.0f) - own) * pivotAt;
  scale_ = parentScale * own;
}

void RectTransform::SetParentKeepingPlace(RectTransform* parent) {
  // Taken before the move, while the stored rectangle still describes the old place.
  UiRectangle onScreen = screenRect();
  transform().SetParent(parent != nullptr ? &parent->transform() : nullptr, false);
  if (parent == nullptr) return;
  // Express the same screen box in the new parent's layout frame.
  const glm::vec2 parentScale = parent->worldScale();
  glm::vec2 ownScale(transform().localScale());
  glm::vec2 total = parentScale * ownScale;
  glm::vec2 safeTotal(total.x == 0.0f ? 1.0f : total.x, total.y == 0.0f ? 1.0f : total.y);
  glm::vec2 size = onScreen.size / safeTotal;
  glm::vec2 pivotOnScreen = onScreen.position + onScreen.size * pivot;
  // The pivot is the fixed point of this element's own scale, so it maps by the parent's alone.
  glm::vec2 pivotAt = parent->ScreenToLayout(pivotOnScreen);
  const UiRectangle& frame = parent->layoutRect();
  glm::vec2 low = frame.position + frame.size * anchorMin;
  glm::vec2 high = frame.position + frame.size * anchorMax;
  // These two lines solve Resolve's equations backwards: a size of 200 over a 400 anchor span
  // needs a delta of -200.
  sizeDelta = size - (high - low);
  anchoredPosition = pivotAt - (low + (high - low) * pivot);
}

}  // namespace engine
