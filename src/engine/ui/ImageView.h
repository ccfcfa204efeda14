#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

/// How much of an image shows when `fillAmount` is below 1: all of it, a part from the left,
/// a part from the bottom, or a pie that opens clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };
constexpr auto EnumNames(FillMethod) {
  return std::array<std::string_view, 4>{"none", "horizontal", "vertical", "radial"};
}

/// A panel, icon or bar: a sprite by name (tinted by `colour`), or, with no sprite, a flat
/// rounded rectangle in `colour` with an optional outline. A fill amount below 1 shows part of
/// it, for progress bars and timers; `preserveAspect` fits the sprite inside the rectangle
/// without stretching it.
class ImageView : public Graphic {
 public:
  std::string sprite;
  float cornerRadius = 0;
  glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  bool preserveAspect = false;

  static void Describe(Schema<ImageView>& image);

  void Draw(UiDrawContext& context, const UiRectangle& rect) override;
  void SetFillAmount(float amount);
};

}  // namespace engine
