#pragma once

#include <glm/vec4.hpp>

#include "engine/render/RenderHandles.h"

namespace engine {

/// How a surface is shaded. The colour is the product of the vertex colour, `baseColour` and
/// the texture. Draws whose materials compare equal and share a mesh are drawn together.
struct Material {
  glm::vec4 baseColour{1.0f};
  TextureHandle texture;
  /// Lit by the sun and sky; an unlit surface shows its colour as it is.
  bool lit = true;
  /// Alpha blended and drawn after everything solid, farthest first.
  bool transparent = false;
  bool doubleSided = false;
  bool castsShadow = true;
  bool receivesShadow = true;
  /// Progress fill: where the surface's V coordinate is below `fill` it shows `fillColour`,
  /// above it the base colour. 1 fills all (and is the plain look when `fillColour` is white).
  float fill = 1.0f;
  glm::vec4 fillColour{1.0f};
  /// 0..1: how much of the surface colour glows regardless of light.
  float emissive = 0.0f;

  friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace engine
