/*
 * Swaps the models on a bot's torso, legs and head renderers. The random setters draw an index
 * with RandomIndex and hand it to the indexed setters, which all end in Put.
 */
#include "game/shelter/bots/BotDresUp.h"

#include "engine/scene/World.h"

namespace game {

// Each part is drawn on its own, so an empty list leaves that part unchanged while the others
// still change.
void BotDresUp::SetFullRadom() {
  SetRandomTorso();
  SetRandomLegs();
  SetRandomHead();
}

void BotDresUp::Put(engine::Handle<engine::MeshRenderer>& part,
                    const std::vector<std::shared_ptr<engine::Model>>& meshes, int index) {
  engine::MeshRenderer* renderer = part.Get();
  // With three meshes, 0 to 2 are accepted; -1 and 3 keep the current model.
  if (renderer == nullptr || index < 0 || static_cast<size_t>(index) >= meshes.size()) return;
  renderer->model = meshes[static_cast<size_t>(index)];
}

int BotDresUp::RandomIndex(const std::vector<std::shared_ptr<engine::Model>>& meshes) {
  // -1 lies outside every list, so Put ignores it.
  if (meshes.empty()) return -1;
  return world().random.Range(0, static_cast<int>(meshes.size()));
}

void BotDresUp::Describe(engine::Schema<BotDresUp>& dress) {
  using Self = BotDresUp;
  dress.Base<engine::Component>()
      .Field("Torso", &Self::Torso)
      .Field("Legs", &Self::Legs)
      .Field("Head", &Self::Head)
      .Field("TorsoMeshes", &Self::TorsoMeshes)
      .Field("LegsMeshes", &Self::LegsMeshes)
      .Field("HeadsMeshes", &Self::HeadsMeshes)
      .Operation("SetTorso", &Self::SetTorso)
      .Operation("SetLegs", &Self::SetLegs)
      .Operation("SetHead", &Self::SetHead)
      .Operation("SetRandomTorso", &Self::SetRandomTorso)
      .Operation("SetRandomLegs", &Self::SetRandomLegs)
      .Operation("SetRandomHead", &Self::SetRandomHead)
      .Operation("SetFullRadom", &Self::SetFullRadom);
}

}  // namespace game
