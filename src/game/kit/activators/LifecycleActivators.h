#pragma once

#include "engine/scene/Component.h"
#include "game/kit/activators/ActivatorBase.h"

namespace game {

/// Runs its list when its object is created.
class OnAwake : public engine::Component {
 public:
  engine::EventList<> onAwake;

  void OnCreated() override { onAwake.Invoke(); }

  static void Describe(engine::Schema<OnAwake>& component) {
    component.Base<engine::Component>().Field("onAwake", &OnAwake::onAwake);
  }
};

/// Runs a list when its object is enabled, disabled and destroyed.
class OnCreateActivator : public engine::Component {
 public:
  includedInteract<> onEnable;
  includedInteract<> onDisable;
  includedInteract<> onDestoy;

  void OnEnabled() override { onEnable.Activate(); }
  void OnDisabled() override { onDisable.Activate(); }
  void OnDestroyed() override { onDestoy.Activate(); }

  static void Describe(engine::Schema<OnCreateActivator>& component) {
    component.Base<engine::Component>()
        .Field("onEnable", &OnCreateActivator::onEnable)
        .Field("onDisable", &OnCreateActivator::onDisable)
        .Field("onDestoy", &OnCreateActivator::onDestoy);
  }
};

/// Fires its lists the first time it is activated, and never again while it exists.
class DisposableActivator : public NoRepActivator<> {
 public:
  bool hasActionPerformed = false;

  void Activate() override {
    if (hasActionPerformed) return;
    hasActionPerformed = true;
    NoRepActivator<>::Activate();
  }

  static void Describe(engine::Schema<DisposableActivator>& activator) { activator.Base<NoRepActivator<>>(); }
};

/// Runs its list when the pointer presses its object's collider.
class ClickHandler : public engine::Component {
 public:
  engine::EventList<> onClickEvent;

  void OnPointerDown() override { onClickEvent.Invoke(); }

  static void Describe(engine::Schema<ClickHandler>& component) {
    component.Base<engine::Component>().Field("onClickEvent", &ClickHandler::onClickEvent);
  }
};

/// The run-long fail switch: the list of the last `FailControll` created, run once per fail.
struct Fail {
  includedInteract<> interact;
  bool failed = false;

  static void End(engine::World& world);
};

/// Makes its list the one a fail runs, and arms the fail switch again.
class FailControll : public engine::Component {
 public:
  includedInteract<> interact;

  void OnCreated() override;
  void End();

  static void Describe(engine::Schema<FailControll>& component) {
    component.Base<engine::Component>()
        .Field("interact", &FailControll::interact)
        .Operation("End", &FailControll::End);
  }
};

}  // namespace game
