#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>

#include "engine/render/Mesh.h"

namespace engine {

/// One piece of a merged mesh: a mesh and where it sits in the result.
struct MeshPart {
  const Mesh* mesh = nullptr;
  glm::mat4 matrix{1.0f};
};

/// Makes the low-poly, rounded primitives the game's models are composed of. Every shape is
/// centred on the origin (Y up), takes its size and a colour painted into its vertices, and an
/// optional matrix that places it, so a model is built by appending several into one mesh.
class MeshBuilder {
 public:
  /// A box with flat faces; `size` is the full extent on each axis.
  static Mesh Box(glm::vec3 size, glm::vec4 colour, const glm::mat4& matrix = glm::mat4(1.0f));
  /// A box whose edges and corners are rounded by `radius` (clamped to half the smallest side)
  /// with `segments` steps per quarter arc; normals are smooth across the bevels.
  static Mesh RoundedBox(glm::vec3 size, float radius, glm::vec4 colour,
                         const glm::mat4& matrix = glm::mat4(1.0f), int segments = 3);
  /// An upright cylinder with flat caps.
  static Mesh Cylinder(float radius, float height, glm::vec4 colour,
                       const glm::mat4& matrix = glm::mat4(1.0f), int segments = 16);
  /// An upright cone: base at -height/2, tip at +height/2.
  static Mesh Cone(float radius, float height, glm::vec4 colour, const glm::mat4& matrix = glm::mat4(1.0f),
                   int segments = 16);
  static Mesh Sphere(float radius, glm::vec4 colour, const glm::mat4& matrix = glm::mat4(1.0f),
                     int segments = 16, int rings = 10);
  /// An upright capsule; `height` is the full height including both round ends.
  static Mesh Capsule(float radius, float height, glm::vec4 colour, const glm::mat4& matrix = glm::mat4(1.0f),
                      int segments = 16, int capRings = 4);
  /// A flat rectangle in the XZ plane facing +Y; U runs 0..1 along +X and V along +Z.
  static Mesh Plane(glm::vec2 size, glm::vec4 colour, const glm::mat4& matrix = glm::mat4(1.0f));
  /// Part of a ring lying in the XZ plane: `sweepRadians` of a tube of `tubeRadius` around a
  /// circle of `ringRadius`, starting on +X and turning towards +Z.
  static Mesh TorusSegment(float ringRadius, float tubeRadius, float sweepRadians, glm::vec4 colour,
                           const glm::mat4& matrix = glm::mat4(1.0f), int segments = 16,
                           int tubeSegments = 8);

  /// Joins the parts into one mesh, each moved by its matrix. Refuses, with a logged error,
  /// when the result would hold more than `maxVertices` vertices (at most what 32-bit indices
  /// can name) or a part is missing.
  static std::optional<Mesh> Merge(std::span<const MeshPart> parts,
                                   std::uint64_t maxVertices = Mesh::kMaxVertices);
};

}  // namespace engine
