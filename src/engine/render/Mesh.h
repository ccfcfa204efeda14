#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

/// A run of a mesh's indices drawn as one part, so one mesh can carry several pieces that are
/// drawn with different materials.
struct Submesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// Triangles on the CPU, ready to hand to a renderer: one position, normal, linear RGBA colour
/// and UV per vertex, and 32-bit indices in counter-clockwise order. With no submeshes the whole
/// index list is one part.
class Mesh {
 public:
  static constexpr std::uint64_t kMaxVertices = std::numeric_limits<std::uint32_t>::max();

  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colours;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;
  std::vector<Submesh> submeshes;

  std::size_t VertexCount() const { return positions.size(); }
  std::size_t TriangleCount() const { return indices.size() / 3; }
  Bounds ComputeBounds() const;
  /// True when every attribute list matches the positions and every index names a vertex.
  bool IsValid() const;

  /// Appends a vertex and returns its index.
  std::uint32_t AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec4 colour, glm::vec2 uv);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Appends `other` moved by `matrix` (normals by its inverse transpose). The caller checks
  /// the vertex limit; MeshBuilder::Merge does so and says why it refuses.
  void Append(const Mesh& other, const glm::mat4& matrix);
};

/// True when every index of `mesh` fits a 16-bit index buffer, as some devices need.
bool FitsSixteenBitIndices(const Mesh& mesh);

}  // namespace engine
