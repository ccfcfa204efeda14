#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

/// A mesh made by merging the static pieces of a room, with one submesh per distinct material
/// and the materials in submesh order. It is made at run time by MeshMerger, not authored.
class MergedMesh : public engine::SubmeshRenderer {
 public:
  std::string meshName;

  static void Describe(engine::Schema<MergedMesh>& merged) { merged.Base<engine::SubmeshRenderer>(); }
};

}  // namespace game
