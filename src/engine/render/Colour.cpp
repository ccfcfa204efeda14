/*
 * Converts channels between sRGB and linear light with the piecewise sRGB curve, clamping input to
 * 0..1 and passing alpha through unchanged.
 */
#include "engine/render/Colour.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Colour::SrgbToLinear(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Colour::LinearToSrgb(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Bits above the low 24 are ignored, so 0xFF0000 gives (1, 0, 0, alpha).
glm::vec4 Colour::Hex(std::uint32_t rgb, float alpha) {
  const auto channel = [&](int shift) {
    return SrgbToLinear(static_cast<float>((rgb >> shift) & 0xFF) / 255.0f);
  };
  return {channel(16), channel(8), channel(0), alpha};
}

glm::vec4 Colour::ToSrgb(glm::vec4 linear) {
  return {LinearToSrgb(linear.r), LinearToSrgb(linear.g), LinearToSrgb(linear.b), linear.a};
}

}  // namespace engine
