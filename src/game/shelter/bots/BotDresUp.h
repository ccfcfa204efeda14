#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace game {

/// Dresses a bot: a torso, legs and head drawn from authored lists, so that a crowd of
/// visitors does not look like one person copied.
class BotDresUp : public engine::Component {
 public:
  engine::Handle<engine::MeshRenderer> Torso;
  engine::Handle<engine::MeshRenderer> Legs;
  engine::Handle<engine::MeshRenderer> Head;
  std::vector<std::shared_ptr<engine::Model>> TorsoMeshes;
  std::vector<std::shared_ptr<engine::Model>> LegsMeshes;
  std::vector<std::shared_ptr<engine::Model>> HeadsMeshes;

  /// An index outside the list changes nothing.
  void SetTorso(int index) { Put(Torso, TorsoMeshes, index); }
  void SetLegs(int index) { Put(Legs, LegsMeshes, index); }
  void SetHead(int index) { Put(Head, HeadsMeshes, index); }
  /// An empty list changes nothing.
  void SetRandomTorso() { SetTorso(RandomIndex(TorsoMeshes)); }
  void SetRandomLegs() { SetLegs(RandomIndex(LegsMeshes)); }
  void SetRandomHead() { SetHead(RandomIndex(HeadsMeshes)); }
  void SetFullRadom();

  static void Describe(engine::Schema<BotDresUp>& dress);

 private:
  static void Put(engine::Handle<engine::MeshRenderer>& part,
                  const std::vector<std::shared_ptr<engine::Model>>& meshes, int index);
  int RandomIndex(const std::vector<std::shared_ptr<engine::Model>>& meshes);
};

}  // namespace game
