#pragma once

#include "engine/core/Maths.h"

namespace game {

/// The two colours of offers and popups: light red marks a cost the player cannot pay, light
/// green one that can be paid or a gain.
struct CustomColors {
  static constexpr engine::Color lightRed{0.956f, 0.431f, 0.435f, 1.0f};
  static constexpr engine::Color lightGreen{0.682f, 0.988f, 0.035f, 1.0f};
};

}  // namespace game
