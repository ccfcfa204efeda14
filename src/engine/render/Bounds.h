#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// An axis-aligned box around a mesh or a draw, used for culling and for fitting the sun's
/// shadow. An empty box contains nothing and grows from the first point it is given.
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  bool empty = true;

  void Extend(glm::vec3 point);
  void Extend(const Bounds& other);
  glm::vec3 Centre() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
  /// The box around this box after `matrix` moves it (still axis-aligned, so it may be larger).
  Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace engine
