#pragma once

#include <array>
#include <string_view>

namespace game {

/// Which upgrade variant a room template is.
enum class RoomVariations { First = 0, Second = 1, Premium = 2 };
constexpr auto EnumNames(RoomVariations) {
  return std::array<std::string_view, 3>{"First", "Second", "Premium"};
}

}  // namespace game
