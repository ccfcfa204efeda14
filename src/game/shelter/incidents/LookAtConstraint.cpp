/*
 * Turns an object about the vertical axis towards the weighted mean of its sources, once a frame.
 * SetSource fills the list that LateFrame reads, so a new target takes effect at the next
 * LateFrame.
 */
#include "game/shelter/incidents/LookAtConstraint.h"

#include "engine/core/Maths.h"

namespace game {

void LookAtConstraint::SetSource(int index, engine::Transform* target, float sourceWeight) {
  if (index < 0) return;
  // Index 2 on an empty list makes three entries; the first two hold no transform and LateFrame
  // skips them.
  if (sources.size() <= static_cast<size_t>(index)) sources.resize(static_cast<size_t>(index) + 1);
  sources[static_cast<size_t>(index)] = Source{engine::Handle<engine::Transform>(target), sourceWeight};
}

void LookAtConstraint::LateFrame(float) {
  if (engine::Transform* anchor = follow.Get()) transform().SetPosition(anchor->position() + followOffset);
  engine::Vec3 sum{0};
  float total = 0;
  for (const Source& source : sources) {
    engine::Transform* target = source.sourceTransform.Get();
    if (target == nullptr || source.weight <= 0) continue;
    sum += target->position() * source.weight;
    total += source.weight;
  }
  // By now the follow move is done, so an arrow without a target still travels along.
  if (total <= 0 || weight <= 0) return;
  engine::Vec3 from = transform().position();
  engine::Vec3 aim = sum / total - from;
  aim.y = 0;
  // A target straight above or below leaves no horizontal direction, and normalising a zero vector
  // would give NaN.
  if (glm::dot(aim, aim) < 1e-6f) return;
  engine::Quat facing = engine::LookRotation(glm::normalize(aim));
  transform().SetRotation(glm::slerp(transform().rotation(), facing, weight < 1 ? weight : 1.0f));
}

void LookAtConstraint::Describe(engine::Schema<LookAtConstraint>& constraint) {
  constraint.Base<engine::Component>()
      .Field("sources", &LookAtConstraint::sources)
      .Field("weight", &LookAtConstraint::weight)
      .Field("follow", &LookAtConstraint::follow)
      .Field("followOffset", &LookAtConstraint::followOffset);
}

}  // namespace game
