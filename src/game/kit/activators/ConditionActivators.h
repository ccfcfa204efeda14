#pragma once

#include <limits>

#include "engine/core/Numbers.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/InterfaceHandle.h"
#include "engine/scene/References.h"
#include "game/kit/activators/includedInteract.h"

namespace game {

/// A two-state switch: each activation fires the list of the current state and flips it.
/// It starts true whatever the scene says.
class SwitchActivator : public engine::Component {
 public:
  includedInteract<> OnTrue;
  includedInteract<> OnFalse;
  /// Kept with the scene; the switch always starts true.
  bool StartState = false;
  bool state = false;

  void OnStart() override { state = true; }
  void Activate() {
    bool was = state;
    Fire(was);
    state = !was;
  }
  void Activate(bool newState) {
    Fire(newState);
    state = newState;
  }

  static void Describe(engine::Schema<SwitchActivator>& activator) {
    activator.Base<engine::Component>()
        .Field("OnTrue", &SwitchActivator::OnTrue)
        .Field("OnFalse", &SwitchActivator::OnFalse)
        .Field("StartState", &SwitchActivator::StartState)
        .Operation("Activate", static_cast<void (SwitchActivator::*)()>(&SwitchActivator::Activate))
        .Operation("Activate", static_cast<void (SwitchActivator::*)(bool)>(&SwitchActivator::Activate));
  }

 private:
  void Fire(bool which) {
    if (which) {
      OnTrue.Activate();
    } else {
      OnFalse.Activate();
    }
  }
};

/// Tells by its lists whether an object is active (its own flag, not its parents').
class ActiveConditionActivator : public engine::Component {
 public:
  engine::Handle<engine::Object> conditionObject;
  engine::EventList<bool> OnActivate;
  engine::EventList<> OnFalseActivate;
  engine::EventList<> OnTrueActivate;

  void Activate() {
    if (engine::Object* target = conditionObject.Get()) Activate(target);
  }
  void Activate(engine::Object* target) {
    if (target == nullptr) return;
    bool active = target->activeSelf();
    if (active) {
      OnTrueActivate.Invoke();
    } else {
      OnFalseActivate.Invoke();
    }
    OnActivate.Invoke(active);
  }

  static void Describe(engine::Schema<ActiveConditionActivator>& activator) {
    using Self = ActiveConditionActivator;
    activator.Base<engine::Component>()
        .Field("conditionObject", &Self::conditionObject)
        .Field("OnActivate", &Self::OnActivate)
        .Field("OnFalseActivate", &Self::OnFalseActivate)
        .Field("OnTrueActivate", &Self::OnTrueActivate)
        .Operation("Activate", static_cast<void (Self::*)()>(&Self::Activate))
        .Operation("Activate", static_cast<void (Self::*)(engine::Object*)>(&Self::Activate));
  }
};

/// A running sum that reports each change, optionally starting again at 0 once it reaches a
/// threshold.
class CalculatorActivator : public engine::Component {
 public:
  int sum = 0;
  bool resetOnThreshold = false;
  int sumThreshold = std::numeric_limits<int>::max();
  engine::EventList<int> OnActivate;
  engine::EventList<int> OnSumChanged;

  void AddSum(int addition) {
    sum = engine::SaturatingAdd32(sum, addition);
    if (resetOnThreshold && sum >= sumThreshold) sum = 0;
    OnSumChanged.Invoke(sum);
  }
  void CheckReset() {
    if (sum >= sumThreshold) sum = 0;
  }
  void Activate() { OnActivate.Invoke(sum); }

  static void Describe(engine::Schema<CalculatorActivator>& activator) {
    using Self = CalculatorActivator;
    activator.Base<engine::Component>()
        .Field("sum", &Self::sum)
        .Field("resetOnThreshold", &Self::resetOnThreshold)
        .Field("sumThreshold", &Self::sumThreshold)
        .Field("OnActivate", &Self::OnActivate)
        .Field("OnSumChanged", &Self::OnSumChanged)
        .Operation("AddSum", &Self::AddSum)
        .Operation("CheckReset", &Self::CheckReset)
        .Operation("Activate", &Self::Activate);
  }
};

/// Something that announces changes of a yes-or-no state.
class ICheckState {
 public:
  virtual ~ICheckState() = default;
  engine::Signal<bool> ChangeState;
};

/// Relays the state changes of an `ICheckState` on another object to two lists.
class ChekChange : public engine::Component {
 public:
  engine::InterfaceHandle<ICheckState> CheckScript;
  includedInteract<> StateChangeOn;
  includedInteract<> StateChangeOff;
  bool state = false;

  void OnCreated() override;
  void ChangeState(bool value) {
    state = value;
    if (value) {
      StateChangeOn.Activate();
    } else {
      StateChangeOff.Activate();
    }
  }

  static void Describe(engine::Schema<ChekChange>& activator) {
    activator.Base<engine::Component>()
        .Field("CheckScript", &ChekChange::CheckScript)
        .Field("StateChangeOn", &ChekChange::StateChangeOn)
        .Field("StateChangeOff", &ChekChange::StateChangeOff)
        .Operation("ChangeState", &ChekChange::ChangeState);
  }
};

/// What the event-state relay needs of the shelter's incident scheduler: whether a timed
/// event runs now, and when one starts and ends. The shelter's scheduler implements it.
class IIncidentEventState {
 public:
  virtual ~IIncidentEventState() = default;
  virtual bool IsTimedEventActive() const = 0;
  virtual engine::Signal<>& EventStarted() = 0;
  virtual engine::Signal<>& EventFinished() = 0;
};

/// Relays the incident scheduler's timed-event state to its lists. Without a scheduler in the
/// scene it does nothing.
class EventActiveStateActivator : public engine::Component {
 public:
  engine::InterfaceHandle<IIncidentEventState> incidentsManager;
  engine::EventList<> OnTrueActivated;
  engine::EventList<> OnFalseActivated;
  engine::EventList<bool> OnActivated;
  engine::EventList<> OnEventActivated;
  engine::EventList<> OnEventFinished;

  void OnCreated() override { Subscribe(); }
  void Activate();

  static void Describe(engine::Schema<EventActiveStateActivator>& activator);

 private:
  IIncidentEventState* Scheduler();
  void Subscribe();

  engine::InterfaceHandle<IIncidentEventState> subscribedTo_;
  engine::Connection started_;
  engine::Connection finished_;
};

}  // namespace game
