#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace platform {

/// One vertex and index buffer holding a copy of every small mesh, so that the many meshes a
/// frame draws once each (every person's body parts, say) go to the driver as one call per pass
/// instead of one each. Each member has a slot; a pass places the members it draws, with their
/// matrix and material, in a table the vertex shader reads by slot, and members not placed are
/// moved off screen. Members are also kept as meshes of their own for every other kind of draw.
class GlesMeshPool {
 public:
  /// Texels of the slot table per member: four matrix columns, the base colour, the fill
  /// colour, (fill, emissive, texture offset) and (lit, receives shadow).
  static constexpr int kTexelsPerSlot = 8;
  static constexpr int kSlotsPerRow = 128;
  /// Bigger meshes are drawn on their own: the pool pays for its members in every pass.
  static constexpr std::size_t kMaxVertices = 4096;
  /// The vertex attribute that carries the slot.
  static constexpr unsigned kSlotAttribute = 8;

  GlesMeshPool() = default;
  ~GlesMeshPool();
  GlesMeshPool(const GlesMeshPool&) = delete;
  GlesMeshPool& operator=(const GlesMeshPool&) = delete;

  /// Takes a copy of a mesh that has no submeshes and is small enough; false otherwise.
  bool Add(std::uint32_t id, const engine::Mesh& mesh);
  void Remove(std::uint32_t id);
  bool Has(std::uint32_t id) const { return members_.contains(id); }

  /// One pass's batch: start it, place the members to draw, then draw it.
  void Begin();
  void Place(std::uint32_t id, const glm::mat4& model, const engine::Material& material);
  bool Empty() const { return placed_ == 0; }
  std::uint64_t PlacedTriangles() const { return placedIndices_ / 3; }
  /// Draws the placed members in one call with the program in use, the slot table bound to
  /// texture unit `unit`; `table` picks one of two tables, so two passes do not share one.
  void Draw(int table, int unit);

 private:
  struct Member {
    std::uint32_t slot = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::vector<std::uint32_t> indices;
  };
  struct Vertex {
    float position[3];
    float normal[3];
    float colour[4];
    float uv[2];
    float slot;
  };

  void Rebuild();
  void EnsureBuffers();
  void UploadTable(int table);

  std::unordered_map<std::uint32_t, Member> members_;
  std::vector<std::uint32_t> freeSlots_;
  std::uint32_t slotCount_ = 0;
  /// The vertices of every member, as on the device, so that the buffer can be made again.
  std::vector<Vertex> vertices_;
  std::uint32_t liveVertices_ = 0;
  std::vector<std::uint32_t> indices_;
  bool indicesStale_ = true;
  bool verticesStale_ = true;
  std::size_t deviceVertexCapacity_ = 0;
  std::size_t deviceIndexCount_ = 0;
  std::vector<glm::vec4> slots_;
  std::uint32_t placed_ = 0;
  std::uint32_t highestPlaced_ = 0;
  std::uint64_t placedIndices_ = 0;

  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned ibo_ = 0;
  unsigned tables_[2] = {0, 0};
  int tableRows_[2] = {0, 0};
};

}  // namespace platform
