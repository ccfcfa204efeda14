#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// A named, reusable event list in the scene that several activators (and code) can fire.
class Interact : public engine::Component {
 public:
  std::string Description;
  bool ActivateAtStart = false;
  engine::EventList<> Events;
  /// Kept with the scene; nothing reads it.
  bool Locked = true;

  void Activate() { Events.Invoke(); }
  void OnStart() override {
    if (ActivateAtStart) Events.Invoke();
  }

  static void Describe(engine::Schema<Interact>& interact) {
    interact.Base<engine::Component>()
        .Field("Description", &Interact::Description)
        .Field("ActivateAtStart", &Interact::ActivateAtStart)
        .Field("Events", &Interact::Events)
        .Field("Locked", &Interact::Locked)
        .Operation("Activate", &Interact::Activate);
  }
};

/// Base of the kit's action components: each does its one job in `Activate`.
class VexAction : public engine::Component {
 public:
  virtual void Activate() {}

  static void Describe(engine::Schema<VexAction>& action) {
    action.Base<engine::Component>().Operation("Activate", &VexAction::Activate);
  }
};

}  // namespace game
