#pragma once

#include <glm/vec2.hpp>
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
  /// Progress fill, 0..1: the part of the surface within `fill` of its V = 1 edge (the front
  /// edge of a plane or a box's top) is tinted by `fillColour`, so a pad fills from the front.
  /// With the default white tint the fill changes nothing.
  float fill = 1.0f;
  glm::vec4 fillColour{1.0f};
  /// 0..1: how much of the surface colour glows regardless of light.
  float emissive = 0.0f;
  /// Added to the texture coordinates: a belt scrolls its surface by moving it.
  glm::vec2 uvOffset{0.0f};

  friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace engine
