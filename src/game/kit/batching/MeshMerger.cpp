/*
 * Gathers the meshes under the chosen roots, bakes each piece's scale, rotation and offset into
 * its vertices, and groups the geometry by material. Merge drives the steps: collect and
 * deduplicate transforms, read each source, cut it into parts, append each part to its material's
 * record, then join the records into one mesh. The new object is created last, so a failed check
 * leaves the scene as it was.
 */
#include "game/kit/batching/MeshMerger.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/kit/batching/MergedMesh.h"

namespace game {
namespace {

/// A piece's mesh and the material of each of its parts.
struct Source {
  engine::Mesh mesh;
  // Entry s belongs to part s of the mesh; a plain model has a single entry, an earlier merged
  // mesh one per submesh.
  std::vector<engine::Material> materials;
};

// Uses the same conditions as SourceOf but builds no model. Keep the two in step, or Walk collects
// pieces that SourceOf cannot read.
bool HasMesh(const engine::Transform& transform) {
  const engine::Object& object = transform.object();
  if (object.GetComponent<MergedMesh>() != nullptr) return true;
  const auto* renderer = object.GetComponent<engine::MeshRenderer>();
  return renderer != nullptr && renderer->model != nullptr;
}

std::optional<Source> SourceOf(const engine::Transform& transform) {
  const engine::Object& object = transform.object();
  // An earlier merged mesh takes precedence over a mesh renderer on the same object.
  if (const auto* merged = object.GetComponent<MergedMesh>()) return Source{merged->mesh, merged->materials};
  const auto* renderer = object.GetComponent<engine::MeshRenderer>();
  if (renderer == nullptr || renderer->model == nullptr) return std::nullopt;
  return Source{renderer->model->Build(), {renderer->SurfaceMaterial()}};
}

// Objects without a mesh are not collected themselves, but their children are still visited.
void Walk(engine::Transform& transform, std::vector<engine::Transform*>& out) {
  if (HasMesh(transform)) out.push_back(&transform);
  for (engine::Transform* child : transform.children()) Walk(*child, out);
}

/// The index run of part `s` and the vertices it names (first vertex and count).
struct PartRange {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
};

PartRange RangeOf(const engine::Mesh& mesh, size_t s) {
  PartRange range;
  // A mesh without submeshes counts as one part that spans all its indices and vertices.
  if (mesh.submeshes.empty()) {
    range.indexCount = static_cast<uint32_t>(mesh.indices.size());
    range.vertexCount = static_cast<uint32_t>(mesh.positions.size());
    return range;
  }
  range.firstIndex = mesh.submeshes[s].firstIndex;
  range.indexCount = mesh.submeshes[s].indexCount;
  // minmax_element on an empty run returns its end, which must not be dereferenced, so an empty
  // part leaves here with no vertices.
  if (range.indexCount == 0) return range;
  auto begin = mesh.indices.begin() + range.firstIndex;
  // The vertex run goes from the lowest to the highest index used. Indices 4, 5, 6, 6, 7, 4 give
  // firstVertex 4 and vertexCount 4; unused vertices inside the run are included.
  auto [low, high] = std::minmax_element(begin, begin + range.indexCount);
  range.firstVertex = *low;
  range.vertexCount = *high - *low + 1;
  return range;
}

}  // namespace

std::vector<engine::Transform*> MeshMerger::GetTargetTranforms(
    const std::vector<engine::Transform*>& transforms) {
  std::vector<engine::Transform*> found;
  for (engine::Transform* transform : transforms) {
    if (transform != nullptr) Walk(*transform, found);
  }
  return found;
}

engine::Vec3 MeshMerger::GetGlobalScale(const engine::Transform& transform) {
  engine::Vec3 scale{1, 1, 1};
  // A local scale of 2 under a parent scaled by 3 gives 6 on that axis.
  for (const engine::Transform* at = &transform; at != nullptr; at = at->parent()) scale *= at->localScale();
  return scale;
}

engine::Vec3 MeshMerger::RotateAndScaleVerticle(engine::Vec3 vertex, engine::Quat rotation,
                                                engine::Vec3 scale, engine::Vec3 pivot) {
  // Scale comes first and is taken about the origin; only the rotation turns about the pivot.
  // Vertex (1,0,0) with scale 2, pivot (1,0,0) and a quarter turn about z becomes (2,0,0), then
  // (1,1,0).
  return pivot + rotation * (vertex * scale - pivot);
}

engine::Object* MeshMerger::Merge() {
  engine::Transform* pivot = _meshPivot.Get();
  if (pivot == nullptr) {
    engine::Log::Error("[MeshMerger] {}: no pivot is set, nothing merged", name());
    return nullptr;
  }
  std::vector<engine::Transform*> roots;
  // A root that is gone gives null here, which GetTargetTranforms skips.
  for (const auto& root : _mergeObjects) roots.push_back(root.Get());
  std::vector<engine::Transform*> targets = GetTargetTranforms(roots);
  // Overlapping roots reach some pieces twice; each is merged once, where first reached.
  std::vector<engine::Transform*> distinct;
  for (engine::Transform* target : targets) {
    if (std::find(distinct.begin(), distinct.end(), target) == distinct.end()) distinct.push_back(target);
  }

  std::vector<SubMeshInfo> records;
  size_t vertexTotal = 0;
  for (engine::Transform* target : distinct) {
    std::optional<Source> source = SourceOf(*target);
    const std::string& pieceName = target->object().name;
    if (!source || !source->mesh.IsValid()) {
      engine::Log::Error(
          "[MeshMerger] {}: the mesh of {} lacks texture coordinates, normals or colours for some vertices, "
          "nothing merged",
          name(), pieceName);
      return nullptr;
    }
    const engine::Mesh& mesh = source->mesh;
    size_t parts = std::max<size_t>(mesh.submeshes.size(), 1);
    // Each material needs a part of its own, since the loop below uses the material's index to
    // pick the submesh.
    if (parts < source->materials.size()) {
      engine::Log::Error("[MeshMerger] {}: {} has {} materials but its mesh only {} parts, nothing merged",
                         name(), pieceName, source->materials.size(), parts);
      return nullptr;
    }
    // A piece at x = 5 with the pivot at x = 2 is moved by 3. The offset is added after rotation
    // and scale, so neither affects it.
    engine::Vec3 offset = target->position() - pivot->position();
    engine::Vec3 scale = GetGlobalScale(*target);
    engine::Quat rotation = target->rotation();
    // Parts beyond the number of materials are left out.
    for (size_t s = 0; s < source->materials.size(); ++s) {
      PartRange range = RangeOf(mesh, s);
      SubMeshInfo part;
      for (uint32_t v = range.firstVertex; v < range.firstVertex + range.vertexCount; ++v) {
        part.Vertices.push_back(RotateAndScaleVerticle(mesh.positions[v], rotation, scale, engine::Vec3(0)) +
                                offset);
        part.UV.push_back(mesh.uvs[v]);
        part.Colours.push_back(mesh.colours[v]);
        part.Normals.push_back(rotation * mesh.normals[v]);
      }
      // Indices are rebased to the copied run: with firstVertex 4, the indices 4, 5, 6 become 0,
      // 1, 2.
      for (uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; ++i)
        part.TriangleIndexes.push_back(mesh.indices[i] - range.firstVertex);
      // Counts copies, not source vertices: a vertex used by two parts is copied into both and
      // counts twice.
      vertexTotal += part.Vertices.size();

      const engine::Material& material = source->materials[s];
      auto record = std::find_if(records.begin(), records.end(),
                                 [&](const SubMeshInfo& info) { return info.VerticesMaterial == material; });
      // The first part with a material becomes that material's record as it stands, its indices
      // already starting at 0. Later parts with an equal material are appended below.
      if (record == records.end()) {
        part.VerticesMaterial = material;
        records.push_back(std::move(part));
        continue;
      }
      // Must be read before the new vertices are inserted. With 10 vertices already in the record,
      // the part's indices 0, 1, 2 become 10, 11, 12.
      auto base = static_cast<uint32_t>(record->Vertices.size());
      for (uint32_t index : part.TriangleIndexes) record->TriangleIndexes.push_back(index + base);
      record->Vertices.insert(record->Vertices.end(), part.Vertices.begin(), part.Vertices.end());
      record->UV.insert(record->UV.end(), part.UV.begin(), part.UV.end());
      record->Colours.insert(record->Colours.end(), part.Colours.begin(), part.Colours.end());
      record->Normals.insert(record->Normals.end(), part.Normals.begin(), part.Normals.end());
    }
  }
  if (vertexTotal > kMaxVertices) {
    engine::Log::Error(
        "[MeshMerger] {}: the pieces hold {} vertices, more than the {} that 16-bit indices can name; "
        "nothing "
        "merged",
        name(), vertexTotal, kMaxVertices);
    return nullptr;
  }

  // One part per record, in the order the materials first appeared.
  std::vector<engine::Mesh> pieces(records.size());
  std::vector<engine::MeshPart> parts;
  std::vector<engine::Material> materials;
  for (size_t k = 0; k < records.size(); ++k) {
    engine::Mesh& piece = pieces[k];
    piece.positions = records[k].Vertices;
    piece.uvs = records[k].UV;
    piece.colours = records[k].Colours;
    piece.normals = records[k].Normals;
    piece.indices = records[k].TriangleIndexes;
    piece.submeshes.push_back({0, static_cast<uint32_t>(piece.indices.size())});
    // The identity matrix is enough, as the vertices were already placed relative to the pivot.
    parts.push_back({&piece, engine::Mat4(1)});
    materials.push_back(records[k].VerticesMaterial);
  }
  std::optional<engine::Mesh> merged = engine::MeshBuilder::Merge(parts, kMaxVertices);
  if (!merged) return nullptr;

  engine::Object& result = world().CreateObject(_objectName);
  result.AddComponent<MergedMesh>([&](MergedMesh& created) {
    created.meshName = _objectName + "Mesh";
    created.mesh = std::move(*merged);
    created.materials = std::move(materials);
  });
  return &result;
}

void MeshMerger::Describe(engine::Schema<MeshMerger>& merger) {
  merger.Base<engine::Component>()
      .Field("_mergeObjects", &MeshMerger::_mergeObjects)
      .Field("_meshPivot", &MeshMerger::_meshPivot)
      .Field("_objectName", &MeshMerger::_objectName)
      .Operation("Merge", &MeshMerger::Merge);
}

}  // namespace game
