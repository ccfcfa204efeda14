/*
 * Connects state sources to scene lists: ChekChange forwards each change of a check state, and
 * EventActiveStateActivator reports timed events. The latter finds its scheduler on demand, relays
 * its start and finish signals, and reports the current state when Activate is called.
 */
#include "game/kit/activators/ConditionActivators.h"

#include "engine/scene/World.h"

namespace game {

void ChekChange::OnCreated() {
  ICheckState* source = CheckScript.Get();
  if (source == nullptr) {
    engine::Log::Warning("[ChekChange] No Check reference!");
    return;
  }
  // Only later changes are relayed; the source's state at this moment runs neither list.
  source->ChangeState.AddOwned(this, [this](bool value) { ChangeState(value); });
}

IIncidentEventState* EventActiveStateActivator::Scheduler() {
  if (IIncidentEventState* given = incidentsManager.Get()) return given;
  // The first component that implements the interface is kept in incidentsManager, so later calls
  // skip the scan while it lives. If none is found, the next call scans again.
  for (engine::Component* component : world().FindAll<engine::Component>()) {
    if (auto* found = dynamic_cast<IIncidentEventState*>(component)) {
      incidentsManager = component;
      return found;
    }
  }
  return nullptr;
}

void EventActiveStateActivator::Subscribe() {
  IIncidentEventState* scheduler = Scheduler();
  if (scheduler == nullptr) return;
  // Never more than one relay of each kind: the old pair goes before a new one is added.
  if (IIncidentEventState* old = subscribedTo_.Get()) {
    old->EventStarted().Remove(started_);
    old->EventFinished().Remove(finished_);
  }
  subscribedTo_ = incidentsManager;
  started_ = scheduler->EventStarted().AddOwned(this, [this] { OnEventActivated.Invoke(); });
  finished_ = scheduler->EventFinished().AddOwned(this, [this] { OnEventFinished.Invoke(); });
}

void EventActiveStateActivator::Activate() {
  // Subscribing again here picks up a scheduler that appeared or was replaced after OnCreated.
  Subscribe();
  IIncidentEventState* scheduler = Scheduler();
  if (scheduler == nullptr) return;
  // Read once, so OnActivated gets the same value that chose the list, even if that list changes
  // the event state.
  bool active = scheduler->IsTimedEventActive();
  if (active) {
    OnTrueActivated.Invoke();
  } else {
    OnFalseActivated.Invoke();
  }
  OnActivated.Invoke(active);
}

void EventActiveStateActivator::Describe(engine::Schema<EventActiveStateActivator>& activator) {
  using Self = EventActiveStateActivator;
  activator.Base<engine::Component>()
      .Field("incidentsManager", &Self::incidentsManager)
      .Field("OnTrueActivated", &Self::OnTrueActivated)
      .Field("OnFalseActivated", &Self::OnFalseActivated)
      .Field("OnActivated", &Self::OnActivated)
      .Field("OnEventActivated", &Self::OnEventActivated)
      .Field("OnEventFinished", &Self::OnEventFinished)
      .Operation("Activate", &Self::Activate);
}

}  // namespace game
