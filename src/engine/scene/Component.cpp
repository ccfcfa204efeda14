/*
 * Passes enabling on to the world and opens a component's whole object to searches.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

// This component comes first, ahead of its siblings; the object's walk then meets it again.
void Component::VisitRelated(const std::function<bool(Thing*)>& visit) {
  if (visit(this)) return;
  object_->VisitRelated(visit);
}

void Component::SetEnabled(bool enabled) { object_->world().SetEnabled(*this, enabled); }

void Component::Describe(Schema<Component>& component) {
  component.Operation("SetEnabled", &Component::SetEnabled);
}

}  // namespace engine
