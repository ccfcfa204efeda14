#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

/// A loose item on the floor that a carrier picks up by walking over it: it loses its body,
/// joins the carry and stops colliding; what it leaves behind (a puddle, a marker) goes.
class PickUp : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> objectsToDelete;
  engine::EventList<> OnPickUp;
  bool active = true;
  bool forceAdd = false;

  void Pick(engine::Transform* target);

  static void Describe(engine::Schema<PickUp>& pickUp);
};

}  // namespace game
