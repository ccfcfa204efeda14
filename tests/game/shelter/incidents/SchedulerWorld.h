#pragma once

#include <memory>
#include <vector>

#include "engine/scene/World.h"
#include "game/shelter/incidents/IActivatedEvent.h"
#include "game/shelter/incidents/Incident.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/LookAtConstraint.h"

namespace game::test {

/// An incident that counts what the scheduler does with it.
class CountingIncident : public Incident {
 public:
  bool eligible = true;
  int checks = 0;
  int activations = 0;
  int failures = 0;

  bool Check() override {
    ++checks;
    return eligible;
  }
  void Activate(IncidentsManager* by) override {
    Incident::Activate(by);
    ++activations;
  }
  void LogIncidentFail_Analytic() override { ++failures; }

  static void Describe(engine::Schema<CountingIncident>& incident) { incident.Base<Incident>(); }
};

/// A second kind, so that the allowed-kinds list has something to leave out.
class OtherIncident : public CountingIncident {
 public:
  static void Describe(engine::Schema<OtherIncident>& incident) { incident.Base<CountingIncident>(); }
};

/// A timed event that starts when allowed and remembers every offer.
class ScriptedEvent : public engine::Component, public IActivatedEvent {
 public:
  bool canStart = false;
  int offers = 0;
  engine::Handle<IncidentsManager> scheduler;

  bool TryStartEvent(IncidentsManager* by) override {
    ++offers;
    scheduler = engine::Handle<IncidentsManager>(by);
    if (!canStart) return false;
    by->SetBusy();
    return true;
  }
  void DeactivateEvent() override {
    if (IncidentsManager* by = scheduler.Get()) by->SetFree();
  }

  static void Describe(engine::Schema<ScriptedEvent>& event) { event.Base<engine::Component>(); }
};

/// A bare world with one scheduler and the incidents and events a test asks for.
struct SchedulerWorld {
  engine::World world;

  SchedulerWorld() {
    world.types.Add<IncidentsManager>().Add<LookAtConstraint>().Add<CountingIncident>().Add<OtherIncident>();
    world.types.Add<ScriptedEvent>();
  }

  template <typename T>
  T& Make(const char* name) {
    return world.CreateObject(name).AddComponent<T>();
  }

  /// A scheduler with the given rhythm over the given incidents and events.
  IncidentsManager& Scheduler(float eventInterval, float incidentDelay, std::vector<Incident*> incidents,
                              std::vector<engine::Component*> events = {}, const char* allowed = nullptr,
                              bool activateAtStart = true) {
    auto settings = std::make_shared<IncidentManagerConfig>();
    settings->EventInterval = eventInterval;
    settings->IncidentDelay = incidentDelay;
    settings->Incidents = allowed != nullptr ? allowed : "CountingIncident;OtherIncident";
    engine::Object& object = world.BeginConstruction("Scheduler", nullptr);
    auto& scheduler = object.AddComponent<IncidentsManager>();
    scheduler.config = settings;
    scheduler.ActivateAtStart = activateAtStart;
    for (Incident* incident : incidents) scheduler.incidents.emplace_back(incident);
    for (engine::Component* event : events) scheduler.events.emplace_back(event);
    world.FinishConstruction(object);
    return scheduler;
  }

  void Step(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) world.Step(1.0f / 60);
  }
};

}  // namespace game::test
