/*
 * Moves the belt's texture offset a little each frame, by the configured speed times the frame
 * time, and hands it to the renderer.
 */
#include "game/shelter/recycler/ConveyorController.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void ConveyorController::OnStart() {
  if (meshRenderer.Get() == nullptr) meshRenderer = object().GetComponent<engine::MeshRenderer>();
}

void ConveyorController::Frame(float dt) {
  // A stopped belt keeps its offset, so it resumes where it halted without a jump.
  if (!config || !config->ConveyorActive) return;
  offset.y += config->speed * dt;
  if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->textureOffset = offset;
}

void ConveyorController::Describe(engine::Schema<ConveyorController>& conveyor) {
  conveyor.Base<BaseController<ConveyorConfig>>()
      .Field("meshRenderer", &ConveyorController::meshRenderer)
      .Field("offset", &ConveyorController::offset)
      .Operation("SetSpeed", &ConveyorController::SetSpeed);
}

}  // namespace game
