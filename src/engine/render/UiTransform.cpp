/*
 * Works out the scale and centring offset that fit a design in an output.
 */
#include "engine/render/UiTransform.h"

#include <algorithm>

namespace engine {

UiTransform UiTransform::Fit(glm::vec2 designSize, glm::vec2 outputSize) {
  UiTransform transform;
  if (designSize.x <= 0.0f || designSize.y <= 0.0f || outputSize.x <= 0.0f || outputSize.y <= 0.0f) {
    // The identity transform, so that ToDesign never divides by a zero scale from here.
    return transform;
  }
  // The smaller ratio keeps both sides inside: 1080 by 1920 in 1920 by 1080 gives 0.5625 and
  // offset (656.25, 0).
  transform.scale = std::min(outputSize.x / designSize.x, outputSize.y / designSize.y);
  transform.offset = (outputSize - designSize * transform.scale) * 0.5f;
  return transform;
}

}  // namespace engine
