/*
 * Repaints the meshes below a worker once, at start. Parts whose colour is a multiple of the
 * generated staff shirt colour get `colour` scaled by the same multiple, and the others keep
 * theirs.
 */
#include "game/shelter/workers/WorkerUniform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/CharacterLook.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

/// The factor by which `part` is a shade of `staff`, or a negative number when it is not.
float ShadeOf(const engine::Color& part, const engine::Color& staff) {
  // Red is the divisor below, so a staff colour without red matches nothing.
  if (staff.r <= 0) return -1;
  float factor = part.r / staff.r;
  constexpr float kTolerance = 0.01f;
  // Staff (0.4, 0.5, 0.6) and part (0.2, 0.25, 0.3) give 0.5, which turns the default `colour`
  // into (0.09, 0.31, 0.31).
  bool same = std::abs(std::min(staff.g * factor, 1.0f) - part.g) < kTolerance &&
              std::abs(std::min(staff.b * factor, 1.0f) - part.b) < kTolerance;
  return same ? factor : -1;
}

}  // namespace

void WorkerUniform::OnStart() {
  engine::Color staff =
      engine::CharacterLook::Generate(engine::CharacterRole::Worker, [] { return 0.5f; }).shirt;
  std::vector<engine::MeshRenderer*> renderers;
  object().GetComponentsInChildren(renderers, true);
  for (engine::MeshRenderer* renderer : renderers) {
    if (!renderer->model) continue;
    for (auto& part : renderer->model->parts) {
      float factor = ShadeOf(part.colour, staff);
      if (factor < 0) continue;
      part.colour = {std::clamp(colour.r * factor, 0.0f, 1.0f), std::clamp(colour.g * factor, 0.0f, 1.0f),
                     std::clamp(colour.b * factor, 0.0f, 1.0f), part.colour.a};
    }
  }
}

}  // namespace game
