#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/popups/BaseModel.h"

namespace engine {
class World;
}

namespace game {

/// Which blend a fade switches a material to. The renderer has one blended mode, so both draw
/// alike; the choice is kept for content that names it.
enum class FadeMode { Transparent = 0, Fade = 1 };
constexpr auto EnumNames(FadeMode) { return std::array<std::string_view, 2>{"Transparent", "Fade"}; }

/// The settings of the view-blocking fade: which layers the camera's ray tests, how far down a
/// blocking object fades, and how quickly and how often.
class FadeObjectsSettingsModel : public BaseModel {
 public:
  /// Names of the layers the ray tests.
  std::vector<std::string> LayerMask;
  float FadedAlpha = 0.33f;
  float FadeSpeed = 1;
  FadeMode FadingMode = FadeMode::Transparent;
  float ChecksPerSecond = 10;
  int FadeFPS = 60;

  /// The layer bits of `LayerMask` in this world.
  uint32_t Mask(engine::World& world) const;

  static void Describe(engine::Schema<FadeObjectsSettingsModel>& model);
};

}  // namespace game
