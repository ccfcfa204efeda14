#pragma once

#include "engine/reflect/Schema.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Transform.h"

namespace game {

/// An authored event list embedded in an activator: `includedInteract<>` carries nothing,
/// `includedInteract<engine::Transform*>` carries the object the activator fired for.
template <typename... T>
struct includedInteract {
  engine::EventList<T...> activate;

  void Activate(T... value) { activate.Invoke(value...); }

  static void Describe(engine::Schema<includedInteract>& record) {
    record.Field("activate", &includedInteract::activate);
  }
};

/// An authored event list with an editor label that can be switched off in the scene.
template <typename... T>
struct ActionWithName {
  std::string name;
  bool enabled = true;
  engine::EventList<T...> Actions;

  void Activate(T... value) {
    if (enabled) Actions.Invoke(value...);
  }

  static void Describe(engine::Schema<ActionWithName>& record) {
    record.Field("name", &ActionWithName::name)
        .Field("enabled", &ActionWithName::enabled)
        .Field("Actions", &ActionWithName::Actions);
  }
};

using NamedActions = std::vector<ActionWithName<engine::Transform*>>;

/// Runs every named action in order with `value` (none for the untyped activators).
inline void ActivateAll(NamedActions& actions, engine::Transform* value) {
  // Index walk: an action may change the list it belongs to.
  for (size_t i = 0; i < actions.size(); ++i) actions[i].Activate(value);
}

}  // namespace game
