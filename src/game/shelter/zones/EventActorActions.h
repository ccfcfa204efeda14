#pragma once

#include "engine/scene/Component.h"

namespace game {

class EventActor;

/// Scene-wired errands for a hobo: walk to a point, leave the shelter, drop what it holds.
class EventActorActions : public engine::Component {
 public:
  engine::Handle<engine::Transform> TargetPoint;

  void GoToPoint(EventActor* actor);
  void GoToExit(EventActor* actor);
  void ClearCary(EventActor* actor);

  static void Describe(engine::Schema<EventActorActions>& actions);
};

}  // namespace game
