#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace game {

/// Swaps the shape a renderer draws for one of an authored list.
class MeshChanger : public engine::Component {
 public:
  engine::Handle<engine::MeshRenderer> meshFilter;
  std::vector<std::shared_ptr<engine::Model>> meshList;

  /// Out-of-range indices change nothing.
  void SetMesh(int index);
  void SetRandomMesh();

  static void Describe(engine::Schema<MeshChanger>& changer);
};

}  // namespace game
