#pragma once

#include <array>
#include <string_view>

namespace game {

/// The kinds of countdown the timer registry makes.
enum class TimerType { Simple = 0, SpecialOffer = 1 };

constexpr auto EnumNames(TimerType) { return std::array<std::string_view, 2>{"Simple", "SpecialOffer"}; }

}  // namespace game
