#pragma once

#include <array>
#include <string_view>

namespace game {

/// Where a popup window is in its life: as created, playing its show animation, shown, or
/// closing (set by the subclasses that close on a button, so that a second press is ignored).
enum class PopupWindowState { Inactive, Opening, Active, Closing };
constexpr auto EnumNames(PopupWindowState) {
  return std::array<std::string_view, 4>{"Inactive", "Opening", "Active", "Closing"};
}

}  // namespace game
