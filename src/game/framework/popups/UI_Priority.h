#pragma once

#include <array>
#include <string_view>

namespace game {

/// The layers of the run-wide interface, lowest first: each has a container under the UI root,
/// and a later layer is drawn above an earlier one.
enum class UI_Priority { VeryLow, Low, Middle, High, VeryHigh, Overlay };
constexpr auto EnumNames(UI_Priority) {
  return std::array<std::string_view, 6>{"VeryLow", "Low", "Middle", "High", "VeryHigh", "Overlay"};
}

}  // namespace game
