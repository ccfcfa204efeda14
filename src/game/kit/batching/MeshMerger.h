#pragma once

#include <string>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace game {

/// An authoring tool: merges the meshes of chosen objects and all their descendants into one
/// new object with one mesh, one submesh per distinct material, so that a room's many static
/// pieces draw in few calls. The merged vertices are placed relative to the pivot's position
/// (not its rotation); the new object stands at the origin and the sources are left as they are.
///
/// A piece is an object with a mesh renderer and a model, or an earlier merged mesh. The merged
/// mesh keeps to 16-bit indices: more than 65 535 vertices in all is refused.
class MeshMerger : public engine::Component {
 public:
  static constexpr size_t kMaxVertices = 65535;

  std::vector<engine::Handle<engine::Transform>> _mergeObjects;
  engine::Handle<engine::Transform> _meshPivot;
  std::string _objectName = "MergedObject";

  /// The gathered geometry of one material.
  struct SubMeshInfo {
    std::vector<engine::Vec3> Vertices;
    std::vector<engine::Vec2> UV;
    std::vector<engine::Vec4> Colours;
    std::vector<engine::Vec3> Normals;
    std::vector<uint32_t> TriangleIndexes;
    engine::Material VerticesMaterial;
  };

  /// Creates the merged object in the active scene and returns it; on any failure logs an error
  /// and creates nothing (nullptr).
  engine::Object* Merge();

  /// Every transform with a mesh under `transforms`, depth first, each root before its children.
  static std::vector<engine::Transform*> GetTargetTranforms(
      const std::vector<engine::Transform*>& transforms);
  /// The product of the local scales up to the root (the parents' rotations are ignored).
  static engine::Vec3 GetGlobalScale(const engine::Transform& transform);
  static engine::Vec3 RotateAndScaleVerticle(engine::Vec3 vertex, engine::Quat rotation, engine::Vec3 scale,
                                             engine::Vec3 pivot);

  static void Describe(engine::Schema<MeshMerger>& merger);
};

}  // namespace game
