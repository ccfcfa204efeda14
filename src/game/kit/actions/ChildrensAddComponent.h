#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// A list of components kept with the scene for tools to read; it does nothing when played.
class ChildrensAddComponent : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Component>> Components;

  static void Describe(engine::Schema<ChildrensAddComponent>& list) {
    list.Base<engine::Component>().Field("Components", &ChildrensAddComponent::Components);
  }
};

}  // namespace game
