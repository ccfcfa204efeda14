#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The shape of a tween's progress over its duration. Every ease maps 0 to 0 and 1 to 1;
/// the back and elastic ones overshoot in between.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

/// The eased progress for linear progress `t` (clamped to [0, 1]).
float ApplyEase(Ease ease, float t);
/// The ease's name as authored content writes it ("OutQuad").
std::string_view EaseName(Ease ease);
/// The ease of that name, or nothing for an unknown one.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
