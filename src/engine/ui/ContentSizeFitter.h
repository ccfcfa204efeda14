#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };
constexpr auto EnumNames(FitMode) {
  return std::array<std::string_view, 2>{"unconstrained", "preferredSize"};
}

/// Sizes its element to what it holds: the preferred size of its layout group or its label,
/// on each axis that asks for it. The layout pass applies it before placing the element.
class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::PreferredSize;

  static void Describe(Schema<ContentSizeFitter>& fitter) {
    fitter.Base<Component>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
  }
};

}  // namespace engine
