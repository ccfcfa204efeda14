/*
 * Keeps a mesh as parallel attribute lists plus indices into them, checks that these agree, and
 * appends one mesh to another by transforming its vertices and rebasing its indices. The adding
 * methods check nothing, so IsValid can be asked once building is done.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

Bounds Mesh::ComputeBounds() const {
  Bounds bounds;
  for (const glm::vec3& p : positions) bounds.Extend(p);
  return bounds;
}

bool Mesh::IsValid() const {
  const std::size_t n = positions.size();
  if (normals.size() != n || colours.size() != n || uvs.size() != n) return false;
  if (indices.size() % 3 != 0) return false;
  for (std::uint32_t index : indices) {
    if (index >= n) return false;
  }
  for (const Submesh& part : submeshes) {
    // Widened to 64 bits so that a huge first index plus count cannot wrap round and pass.
    if (static_cast<std::uint64_t>(part.firstIndex) + part.indexCount > indices.size()) return false;
  }
  return true;
}

std::uint32_t Mesh::AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec4 colour, glm::vec2 uv) {
  positions.push_back(position);
  normals.push_back(normal);
  colours.push_back(colour);
  uvs.push_back(uv);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void Mesh::Append(const Mesh& other, const glm::mat4& matrix) {
  // Both offsets must be taken before anything is pushed. `other` needs attribute lists as long as
  // its positions, as they are read in step.
  const auto base = static_cast<std::uint32_t>(positions.size());
  const auto firstIndex = static_cast<std::uint32_t>(indices.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  // A mirroring matrix turns triangles inside out; swapping two corners keeps them facing out.
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0.0f;
  for (std::size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(glm::vec3(matrix * glm::vec4(other.positions[i], 1.0f)));
    const glm::vec3 n = normalMatrix * other.normals[i];
    const float length = glm::length(n);
    normals.push_back(length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f));
    colours.push_back(other.colours[i]);
    uvs.push_back(other.uvs[i]);
  }
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    if (mirrored) {
      AddTriangle(base + other.indices[i], base + other.indices[i + 2], base + other.indices[i + 1]);
    } else {
      AddTriangle(base + other.indices[i], base + other.indices[i + 1], base + other.indices[i + 2]);
    }
  }
  if (!submeshes.empty() || !other.submeshes.empty()) {
    // Once submeshes exist, indices outside them belong to no part, so earlier plain indices get a
    // range of their own first: 36 of them followed by a mesh with part {0, 6} give {0, 36} and
    // {36, 6}.
    if (submeshes.empty() && firstIndex > 0) submeshes.push_back({0, firstIndex});
    if (other.submeshes.empty()) {
      submeshes.push_back({firstIndex, static_cast<std::uint32_t>(other.indices.size())});
    } else {
      for (const Submesh& part : other.submeshes)
        submeshes.push_back({firstIndex + part.firstIndex, part.indexCount});
    }
  }
}

// 65535 vertices use indices up to 65534, leaving 0xFFFF itself unused.
bool FitsSixteenBitIndices(const Mesh& mesh) { return mesh.positions.size() <= 0xFFFF; }

}  // namespace engine
