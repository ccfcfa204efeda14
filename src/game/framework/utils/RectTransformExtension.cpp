/*
 * Each setter changes one coordinate of one corner. The engine call takes both corners at once, so
 * the other three values are read first and written back unchanged.
 */
#include "game/framework/utils/RectTransformExtension.h"

#include "engine/ui/RectTransform.h"

namespace game {

void RectTransformExtension::SetLeft(engine::RectTransform& rect, float left) {
  glm::vec2 min = rect.offsetMin();
  rect.SetOffsets({left, min.y}, rect.offsetMax());
}

void RectTransformExtension::SetRight(engine::RectTransform& rect, float right) {
  glm::vec2 max = rect.offsetMax();
  // The inset is negated because the offset grows to the right: an inset of 10 is stored as -10.
  rect.SetOffsets(rect.offsetMin(), {-right, max.y});
}

void RectTransformExtension::SetTop(engine::RectTransform& rect, float top) {
  glm::vec2 min = rect.offsetMin();
  rect.SetOffsets({min.x, top}, rect.offsetMax());
}

void RectTransformExtension::SetBottom(engine::RectTransform& rect, float bottom) {
  glm::vec2 max = rect.offsetMax();
  rect.SetOffsets(rect.offsetMin(), {max.x, -bottom});
}

}  // namespace game
