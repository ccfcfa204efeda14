/*
 * Checks that the object has a mesh renderer and records the result in applied_, which stays false
 * after the warning.
 */
#include "game/kit/batching/EmptyPropertyBlock.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void EmptyPropertyBlock::Apply(const char* who) {
  if (object().GetComponent<engine::MeshRenderer>() == nullptr) {
    engine::Log::Warning("[{}] {} has no mesh renderer", who, name());
    return;
  }
  applied_ = true;
}

}  // namespace game
