/*
 * Captures at creation what a fade needs: the place, the live surfaces and their starting alpha.
 * Hash reads the stored position, as equality does, so it stays the same when the object moves
 * later.
 */
#include "game/kit/fade/FadingObjectController.h"

#include <functional>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace game {

void FadingObjectController::OnCreated() {
  if (Renderers.empty()) {
    std::vector<engine::MeshRenderer*> found;
    object().GetComponentsInChildren(found);
    for (engine::MeshRenderer* renderer : found) Renderers.emplace_back(renderer);
  }
  Position = transform().position();
  // Cleared first, so a repeated call lists no surface twice.
  Materials.clear();
  for (const auto& renderer : Renderers) {
    if (renderer.IsAlive()) Materials.push_back(renderer);
  }
  // Without a live surface, `InitialAlpha` keeps the value it had.
  if (!Materials.empty()) InitialAlpha = Materials.front()->tint.a;
}

std::size_t FadingObjectController::Hash() const {
  std::hash<float> hash;
  return hash(Position.x) ^ (hash(Position.y) << 2) ^ (hash(Position.z) >> 2);
}

void FadingObjectController::Describe(engine::Schema<FadingObjectController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>().Field("Renderers",
                                                                &FadingObjectController::Renderers);
}

}  // namespace game
