#pragma once

#include "engine/scene/Component.h"
#include "game/kit/activators/includedInteract.h"

namespace game {

/// Base of the activators that decide by themselves when something happens and then fire
/// their event lists. `Check` is the condition, `Activate` the firing.
class ActivatorBase : public engine::Component {
 public:
  virtual bool Check() { return true; }
  virtual void Activate() {}

  static void Describe(engine::Schema<ActivatorBase>& activator) {
    activator.Base<engine::Component>()
        .Operation("Check", &ActivatorBase::Check)
        .Operation("Activate", &ActivatorBase::Activate);
  }
};

template <typename... T>
class NoRepActivator;

/// An activator that fires whenever it is told to: its list, then its named actions, which get
/// no object.
template <>
class NoRepActivator<> : public ActivatorBase {
 public:
  includedInteract<> interact;
  NamedActions actions;

  void Activate() override {
    interact.Activate();
    ActivateAll(actions, nullptr);
  }

  static void Describe(engine::Schema<NoRepActivator>& activator) {
    activator.Base<ActivatorBase>()
        .Field("interact", &NoRepActivator::interact)
        .Field("actions", &NoRepActivator::actions);
  }
};

/// An activator that fires for a given object whenever it is told to: its list, then its
/// named actions, each with that object. Not an `ActivatorBase`; the progress pads derive here.
template <>
class NoRepActivator<engine::Transform*> : public engine::Component {
 public:
  includedInteract<engine::Transform*> interact;
  NamedActions actions;

  virtual bool Check() { return true; }
  virtual void Activate(engine::Transform* value) {
    interact.Activate(value);
    ActivateAll(actions, value);
  }

  static void Describe(engine::Schema<NoRepActivator>& activator) {
    activator.Base<engine::Component>()
        .Field("interact", &NoRepActivator::interact)
        .Field("actions", &NoRepActivator::actions)
        .Operation("Check", &NoRepActivator::Check)
        .Operation("Activate", &NoRepActivator::Activate);
  }
};

}  // namespace game
