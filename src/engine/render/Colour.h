#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// Colours in a frame are linear RGBA; content and palettes are written as sRGB hex codes.
/// These turn one into the other so a palette reads as the designer picked it.
class Colour {
 public:
  /// 0xRRGGBB (opaque) to linear RGBA.
  static glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.0f);
  static float SrgbToLinear(float channel);
  static float LinearToSrgb(float channel);
  static glm::vec4 ToSrgb(glm::vec4 linear);
};

}  // namespace engine
