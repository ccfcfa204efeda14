/*
 * Swaps the model of a mesh renderer for one from a list, chosen by index or at random.
 */
#include "game/kit/actions/MeshChanger.h"

#include "engine/scene/World.h"

namespace game {

void MeshChanger::SetMesh(int index) {
  engine::MeshRenderer* renderer = meshFilter.Get();
  // A missing renderer or an index outside the list leaves the current model in place.
  if (renderer == nullptr || index < 0 || index >= static_cast<int>(meshList.size())) return;
  renderer->model = meshList[static_cast<size_t>(index)];
}

// With an empty list, SetMesh rejects whatever index it is given.
void MeshChanger::SetRandomMesh() { SetMesh(world().random.Range(0, static_cast<int>(meshList.size()))); }

void MeshChanger::Describe(engine::Schema<MeshChanger>& changer) {
  changer.Base<engine::Component>()
      .Field("meshFilter", &MeshChanger::meshFilter)
      .Field("meshList", &MeshChanger::meshList)
      .Operation("SetMesh", &MeshChanger::SetMesh)
      .Operation("SetRandomMesh", &MeshChanger::SetRandomMesh);
}

}  // namespace game
