/*
 * Batches small meshes into shared buffers and draws them with one call. Add() and Remove() change
 * only the copies in main memory and mark them stale; the next Draw() that has something placed
 * brings the device up to date. For each pass, Begin() clears the slot table, Place() fills the
 * slots of the members wanted, and Draw() uploads the table and draws. Draw() and the destructor
 * need the GL context to be current.
 */
#include "platform/gles/GlesMeshPool.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

constexpr int kRowTexels = GlesMeshPool::kSlotsPerRow * GlesMeshPool::kTexelsPerSlot;

// Rounds up to whole rows, with one row as the least: 128 slots need one row, 129 need two.
int RowsFor(std::uint32_t slots) {
  return std::max(1, static_cast<int>((slots + GlesMeshPool::kSlotsPerRow - 1) / GlesMeshPool::kSlotsPerRow));
}

}  // namespace

// GL ignores the name 0, so a pool that never drew can be destroyed as well.
GlesMeshPool::~GlesMeshPool() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteTextures(2, tables_);
}

bool GlesMeshPool::Add(std::uint32_t id, const engine::Mesh& mesh) {
  // An id added again replaces its old mesh. If the new mesh is then refused, the id is no longer
  // in the pool.
  Remove(id);
  if (!mesh.submeshes.empty() || mesh.VertexCount() == 0 || mesh.VertexCount() > kMaxVertices) return false;
  Member member;
  if (!freeSlots_.empty()) {
    // Reusing slots keeps the table from growing as members come and go, because slotCount_ never
    // shrinks.
    member.slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    member.slot = slotCount_++;
  }
  member.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  member.vertexCount = static_cast<std::uint32_t>(mesh.VertexCount());
  const auto slot = static_cast<float>(member.slot);
  // Normals, colours and texture coordinates must have as many entries as there are vertices; this
  // is not checked here.
  for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
    const glm::vec3& p = mesh.positions[i];
    const glm::vec3& n = mesh.normals[i];
    const glm::vec4& c = mesh.colours[i];
    const glm::vec2& t = mesh.uvs[i];
    vertices_.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {t.x, t.y}, slot});
  }
  member.indices = mesh.indices;
  liveVertices_ += member.vertexCount;
  members_.emplace(id, std::move(member));
  indicesStale_ = true;
  verticesStale_ = true;
  // The table is kept in whole rows, because UploadTable() reads whole rows from it.
  const std::size_t texels = static_cast<std::size_t>(RowsFor(slotCount_)) * kRowTexels;
  if (slots_.size() < texels) slots_.resize(texels, glm::vec4(0.0f));
  return true;
}

void GlesMeshPool::Remove(std::uint32_t id) {
  auto found = members_.find(id);
  if (found == members_.end()) return;
  freeSlots_.push_back(found->second.slot);
  liveVertices_ -= found->second.vertexCount;
  members_.erase(found);
  // Only the indices go stale: the vertices left behind still match the device, and without
  // indices they are not drawn. With 10000 living vertices, the rebuild below waits until more
  // than 85536 are stored.
  indicesStale_ = true;
  // Vertices of members that left stay in place until they outweigh the living.
  if (vertices_.size() > 2 * static_cast<std::size_t>(liveVertices_) + 65536) Rebuild();
}

void GlesMeshPool::Rebuild() {
  std::vector<Vertex> kept;
  kept.reserve(liveVertices_);
  for (auto& [id, member] : members_) {
    // Members are copied in map order, so each one's first vertex moves and the index buffer has
    // to be made again too.
    const auto first = vertices_.begin() + member.firstVertex;
    member.firstVertex = static_cast<std::uint32_t>(kept.size());
    kept.insert(kept.end(), first, first + member.vertexCount);
  }
  vertices_ = std::move(kept);
  // A capacity of zero makes EnsureBuffers() allocate afresh, which also lets the device buffer
  // shrink.
  deviceVertexCapacity_ = 0;
  verticesStale_ = true;
  indicesStale_ = true;
}

void GlesMeshPool::EnsureBuffers() {
  if (vao_ == 0) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this point. Later uploads resize that same
    // buffer object, so the attributes need no second setup.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kSlotAttribute);
    glVertexAttribPointer(kSlotAttribute, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, slot)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);
  }
  if (verticesStale_) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    // 5000 vertices reserve room for 16384, and 10000 reserve room for 20000.
    if (vertices_.size() > deviceVertexCapacity_) {
      // Room to grow, so that people arriving one by one do not send everything each time.
      deviceVertexCapacity_ = std::max<std::size_t>(vertices_.size() * 2, 16384);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(deviceVertexCapacity_ * sizeof(Vertex)), nullptr,
                   GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    verticesStale_ = false;
  }
  if (indicesStale_) {
    indices_.clear();
    for (const auto& [id, member] : members_) {
      // A mesh counts its indices from its own first vertex; in the shared buffer, index 2 of a
      // member that starts at 300 becomes 302.
      for (std::uint32_t index : member.indices) indices_.push_back(member.firstVertex + index);
    }
    // The index buffer binding belongs to the vertex array, so binding the array selects ibo_ for
    // the upload.
    glBindVertexArray(vao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    deviceIndexCount_ = indices_.size();
    indicesStale_ = false;
  }
}

void GlesMeshPool::Begin() {
  // Clearing stops at the highest slot placed since the last Begin(): slot 5 means 48 texels. The
  // limit matters while the table is still empty, as highestPlaced_ is 0 even when nothing was
  // placed.
  const std::size_t used =
      std::min(slots_.size(), (static_cast<std::size_t>(highestPlaced_) + 1) * kTexelsPerSlot);
  std::fill(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(used), glm::vec4(0.0f));
  placed_ = 0;
  highestPlaced_ = 0;
  placedIndices_ = 0;
}

// Unknown ids are ignored. Place an id at most once per pass: a second call overwrites its matrix
// and material but is counted again in the totals.
void GlesMeshPool::Place(std::uint32_t id, const glm::mat4& model, const engine::Material& material) {
  auto found = members_.find(id);
  if (found == members_.end()) return;
  const std::uint32_t slot = found->second.slot;
  // Slot 130 starts at texel 1040, which is column 16 of the table's second row. The pointer is
  // good only until Add() grows the table.
  glm::vec4* texels = slots_.data() + static_cast<std::size_t>(slot) * kTexelsPerSlot;
  for (int column = 0; column < 4; ++column) texels[column] = model[column];
  texels[4] = material.baseColour;
  texels[5] = material.fillColour;
  texels[6] = {material.fill, material.emissive, material.uvOffset.x, material.uvOffset.y};
  texels[7] = {material.lit ? 1.0f : 0.0f, material.receivesShadow ? 1.0f : 0.0f, 0.0f, 0.0f};
  ++placed_;
  placedIndices_ += found->second.indices.size();
  highestPlaced_ = std::max(highestPlaced_, slot);
}

void GlesMeshPool::UploadTable(int table) {
  const int rows = RowsFor(slotCount_);
  if (tables_[table] == 0) glGenTextures(1, &tables_[table]);
  glBindTexture(GL_TEXTURE_2D, tables_[table]);
  // The texture only grows. Its filters must be nearest: 32-bit float texels cannot be filtered in
  // plain GLES 3.0, and the default minifying filter expects mipmaps.
  if (tableRows_[table] < rows) {
    tableRows_[table] = rows;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kRowTexels, rows, 0, GL_RGBA, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  // The whole table each time: slots placed in the last use of this table must be cleared too.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kRowTexels, rows, GL_RGBA, GL_FLOAT, slots_.data());
}

// `table` must be 0 or 1. The table's texture stays bound to `unit`, which is left as the active
// unit.
void GlesMeshPool::Draw(int table, int unit) {
  if (placed_ == 0 || members_.empty()) return;
  EnsureBuffers();
  // The unit is chosen first because UploadTable() binds the texture to whichever unit is active.
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  UploadTable(table);
  glBindVertexArray(vao_);
  // Draws the indices of every member, placed or not; the zeroed slots tell the shader which ones
  // to leave out.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(deviceIndexCount_), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

}  // namespace platform
