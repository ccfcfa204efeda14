/*
 * Keeps floors and obstacles as local-space triangles, each with a world matrix, an id and a
 * revision. The adding methods assemble a shape and pass it to Insert, which draws its id and
 * first revision; SetTransform draws a new revision when the matrix differs. Both numbers come
 * from counters that only count up, and a removed shape leaves no entry behind.
 */
#include "engine/navigation/NavMeshInput.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

NavMeshInput::Shape MakeBox(NavMeshInput::Kind kind, const glm::mat4& world, glm::vec3 half) {
  NavMeshInput::Shape shape;
  shape.kind = kind;
  shape.world = world;
  // Bit 0 of i picks the sign of x, bit 1 that of y and bit 2 that of z, so corner 6 (binary 110)
  // is (-x, +y, +z). The index list below depends on this numbering.
  for (int i = 0; i < 8; ++i) {
    shape.vertices.emplace_back((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                (i & 4) ? half.z : -half.z);
  }
  // Counter-clockwise seen from outside, so the top face's normal points up.
  shape.indices = {2, 6, 7, 2, 7, 3,   // top
                   0, 1, 5, 0, 5, 4,   // bottom
                   0, 4, 6, 0, 6, 2,   // -x
                   1, 3, 7, 1, 7, 5,   // +x
                   0, 2, 3, 0, 3, 1,   // -z
                   4, 5, 7, 4, 7, 6};  // +z
  return shape;
}

}  // namespace

NavShapeId NavMeshInput::AddFloorBox(const glm::mat4& world, glm::vec3 halfExtents) {
  return Insert(MakeBox(Kind::Floor, world, halfExtents));
}

NavShapeId NavMeshInput::AddFloorMesh(const glm::mat4& world, std::vector<glm::vec3> vertices,
                                      std::vector<std::uint32_t> indices) {
  // Both checks run before anything is stored, so a rejected mesh uses up no id. An empty index
  // list passes them.
  if (indices.size() % 3 != 0) {
    Log::Error("[NavMeshInput] A floor mesh needs three indices per triangle, got {}", indices.size());
    return 0;
  }
  for (std::uint32_t index : indices) {
    if (index >= vertices.size()) {
      Log::Error("[NavMeshInput] Floor mesh index {} is past its {} vertices", index, vertices.size());
      return 0;
    }
  }
  Shape shape;
  shape.kind = Kind::Floor;
  shape.world = world;
  shape.vertices = std::move(vertices);
  shape.indices = std::move(indices);
  return Insert(std::move(shape));
}

NavShapeId NavMeshInput::AddObstacle(const glm::mat4& world, glm::vec3 halfExtents) {
  return Insert(MakeBox(Kind::Obstacle, world, halfExtents));
}

bool NavMeshInput::SetTransform(NavShapeId id, const glm::mat4& world) {
  auto found = shapes_.find(id);
  if (found == shapes_.end()) return false;
  // An equal matrix keeps its revision, so repeating a placement does not mark the shape as
  // changed.
  if (found->second.world == world) return true;
  found->second.world = world;
  found->second.revision = nextRevision_++;
  return true;
}

bool NavMeshInput::Remove(NavShapeId id) { return shapes_.erase(id) > 0; }

// The counters keep running, so an old id does not come to name a shape added later.
void NavMeshInput::Clear() { shapes_.clear(); }

const NavMeshInput::Shape* NavMeshInput::Find(NavShapeId id) const {
  auto found = shapes_.find(id);
  return found == shapes_.end() ? nullptr : &found->second;
}

std::vector<glm::vec3> NavMeshInput::WorldVertices(const Shape& shape) {
  std::vector<glm::vec3> result;
  result.reserve(shape.vertices.size());
  for (const glm::vec3& local : shape.vertices) result.emplace_back(shape.world * glm::vec4(local, 1.0f));
  return result;
}

NavShapeId NavMeshInput::Insert(Shape shape) {
  shape.revision = nextRevision_++;
  NavShapeId id = nextId_++;
  shapes_.emplace(id, std::move(shape));
  return id;
}

}  // namespace engine
