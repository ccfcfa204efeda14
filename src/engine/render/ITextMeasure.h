#pragma once

#include <glm/vec2.hpp>

#include "engine/render/FontMetrics.h"
#include "engine/render/TextRun.h"

namespace engine {

/// Measures text without drawing it, so interface layout can size boxes with no GPU. Sizes are in
/// design pixels, with the run's wrapping applied.
class ITextMeasure {
 public:
  virtual ~ITextMeasure() = default;
  virtual glm::vec2 Measure(const TextRun& run) const = 0;
};

/// Measures by laying the text out with any font metrics.
class LayoutTextMeasure final : public ITextMeasure {
 public:
  explicit LayoutTextMeasure(const IFontMetrics& metrics) : metrics_(metrics) {}
  glm::vec2 Measure(const TextRun& run) const override;

 private:
  const IFontMetrics& metrics_;
};

}  // namespace engine
