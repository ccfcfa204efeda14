/*
 * Runs the shelter's cycle of trouble with two countdowns side by side, one leading to a timed
 * event and one to an incident. An event that starts freezes both through `SetBusy`, and `SetFree`
 * begins a new cycle with full times; a round in which no event can start begins one too. Events
 * take turns in list order, while incidents come from a queue first and otherwise by chance among
 * those whose `Check` agrees. The world holds one live scheduler, and a second one destroys itself
 * on creation.
 */
#include "game/shelter/incidents/IncidentsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/shelter/incidents/IActivatedEvent.h"
#include "game/shelter/incidents/Incident.h"
#include "game/shelter/incidents/LookAtConstraint.h"

namespace game {

namespace {

/// The scene's scheduler, held by the world so that two worlds share nothing.
struct SchedulerSlot {
  engine::Handle<IncidentsManager> live;
};

// Stands in for a missing configuration, so the timers and the allowed list work without one.
const IncidentManagerConfig& Defaults() {
  static const IncidentManagerConfig defaults;
  return defaults;
}

IActivatedEvent* AsEvent(engine::Component* entry) { return dynamic_cast<IActivatedEvent*>(entry); }

/// The component behind an entry of the event list, while it lives.
engine::Component* ComponentOf(const engine::InterfaceHandle<IActivatedEvent>& entry) {
  // The interface is tested first, so that a dead entry gives null; the cast then goes through the
  // entry's underlying thing, since `IActivatedEvent` itself is no component.
  return entry.Get() != nullptr ? dynamic_cast<engine::Component*>(entry.thing().Get()) : nullptr;
}

}  // namespace

// A scheduler that is being destroyed counts as absent, so a successor created meanwhile can take
// the slot.
IncidentsManager* IncidentsManager::Instance(engine::World& world) {
  IncidentsManager* live = world.Statics<SchedulerSlot>().live.Get();
  return live != nullptr && !live->IsDestroying() ? live : nullptr;
}

// Read afresh at each restart, so a changed configuration takes effect with the next countdown,
// not the running one.
float IncidentsManager::EventInterval() const { return (config ? *config : Defaults()).EventInterval; }
float IncidentsManager::IncidentDelay() const { return (config ? *config : Defaults()).IncidentDelay; }

void IncidentsManager::OnCreated() {
  IncidentsManager* live = Instance(world());
  if (live != nullptr && live != this) {
    // Marks this one so that `OnDestroyed` leaves the slot to the scheduler that holds it. The
    // whole object goes, not only this component.
    duplicate_ = true;
    world().Destroy(object());
    return;
  }
  world().Statics<SchedulerSlot>().live = engine::Handle<IncidentsManager>(this);
  if (!config)
    engine::Log::Info("[IncidentsManager] \"{}\" has no configuration; using the defaults", name());
  std::vector<std::string> allowed = (config ? *config : Defaults()).GetIncidents();
  // Matches by class name, not by object name. Entries removed here are out of reach for
  // `StartIncidentByName` too, but the queue is not filtered.
  std::erase_if(incidents, [&](const engine::Handle<Incident>& entry) {
    Incident* incident = entry.Get();
    return incident == nullptr ||
           std::find(allowed.begin(), allowed.end(), incident->type().name) == allowed.end();
  });
  if (ActivateAtStart) RestartTimer();
}

void IncidentsManager::OnDestroyed() {
  auto& slot = world().Statics<SchedulerSlot>().live;
  if (!duplicate_ && slot.Get() == this) slot = engine::Handle<IncidentsManager>();
}

// Both countdowns start again from their full length, whatever was left of them, and an earlier
// pause is lifted.
void IncidentsManager::RestartTimer() {
  isPaused = false;
  StartEventTimer(EventInterval());
  StartIncidentTimer(IncidentDelay());
}

void IncidentsManager::RestartEventTimer() { StartEventTimer(EventInterval()); }

// The routines keep waking every second but subtract nothing, so the remaining times are kept for
// `ResumeTimer`.
void IncidentsManager::PauseTimer() {
  isPaused = true;
  isEventTimerRunning = false;
  isIncidentTimerRunning = false;
}

void IncidentsManager::ResumeTimer() {
  isPaused = false;
  isEventTimerRunning = true;
  isIncidentTimerRunning = true;
}

// Keeps the countdowns from running out while something else needs quiet. With a minimum of 30 and
// 12 seconds left, the time rises to 30; each tick then takes it to 29 and `HoldAtMinimum` puts it
// back. After unlocking it runs on from 30.
void IncidentsManager::LockIncidentIntoMinimumState() {
  isLockedIntoMinimumState = true;
  if (isEventTimerRunning) eventRemainingTime = std::max(eventRemainingTime, minimumStateTime);
  if (isIncidentTimerRunning) incidentRemainingTime = std::max(incidentRemainingTime, minimumStateTime);
}

void IncidentsManager::UnlockIncidentFromMinimumState() { isLockedIntoMinimumState = false; }

void IncidentsManager::HoldAtMinimum(float& remaining) const {
  if (isLockedIntoMinimumState && remaining < minimumStateTime) remaining = minimumStateTime;
}

// `isPaused` is what stops the counting; `eventActive` also holds back an incident whose time is
// already up, and banners.
void IncidentsManager::SetBusy() {
  isEventTimerRunning = false;
  isIncidentTimerRunning = false;
  isPaused = true;
  eventActive = true;
}

// `onEventEnd` runs first, so its listeners still see the finished event as current and active. An
// incident that was waiting for the event to end does not follow at once: `RestartTimer` stops its
// routine and counts the whole delay anew.
void IncidentsManager::SetFree() {
  onEventEnd.Invoke();
  RestartTimer();
  currentActiveEvent = engine::Handle<engine::Component>();
  eventActive = false;
}

void IncidentsManager::StartEventTimer(float seconds) {
  // Stopping the old routine first keeps two countdowns from subtracting from the same remaining
  // time.
  eventRoutine_.Stop();
  eventRemainingTime = seconds;
  isEventTimerRunning = true;
  UntilEventBeActivated = false;
  eventRoutine_ = EventCountdown();
}

// Every countdown waits at least one step, even from zero or below: a remote interval of 0
// with no event able to start would otherwise restart the cycle for ever within one frame.
engine::Routine IncidentsManager::EventCountdown() {
  do {
    co_await engine::GameSeconds(1);
    // `continue` jumps to the loop's test, not to its top; the time is untouched, so a positive
    // remainder just waits another second.
    if (isPaused) continue;
    eventRemainingTime -= 1;
    HoldAtMinimum(eventRemainingTime);
    // Fires once per countdown, at the first tick strictly below the threshold. With 600 seconds
    // and a threshold of 60 that is after 541 ticks, at 59.
    if (eventRemainingTime < TimeUntilEvent && !UntilEventBeActivated) {
      UntilEventBeActivated = true;
      onTimeUntilEventStart.Invoke();
    }
  } while (eventRemainingTime > 0);
  isEventTimerRunning = false;
  StartNextEvent();
}

void IncidentsManager::StartIncidentTimer(float seconds) {
  incidentRoutine_.Stop();
  incidentRemainingTime = seconds;
  isIncidentTimerRunning = true;
  incidentRoutine_ = IncidentCountdown();
}

// Counts in whole steps, so a delay of 2.5 passes 1.5 and 0.5 and ends at -0.5, after three
// seconds. The wait on `eventActive` that follows keeps a due incident from breaking out during an
// event.
engine::Routine IncidentsManager::IncidentCountdown() {
  do {
    co_await engine::GameSeconds(1);
    if (isPaused) continue;
    incidentRemainingTime -= 1;
    HoldAtMinimum(incidentRemainingTime);
  } while (incidentRemainingTime > 0);
  while (eventActive) co_await engine::NextFrame();
  StartNextIncident();
  isIncidentTimerRunning = false;
}

// Offers the turn once to each event, beginning after the last one started in turn. With three
// events and index 1 the order is 2, 0, 1, so the last one repeats only if the others refuse.
void IncidentsManager::StartNextEvent() {
  int count = static_cast<int>(events.size());
  if (count == 0) return;
  int index = (currentEventIndex + 1) % count;
  for (int tried = 0; tried < count; ++tried, index = (index + 1) % count) {
    engine::Component* entry = ComponentOf(events[static_cast<size_t>(index)]);
    IActivatedEvent* event = AsEvent(entry);
    // A destroyed entry ends up here as well, because `ComponentOf` gives null for it; the turn
    // passes to the next.
    if (event == nullptr) {
      engine::Log::Error("Об'єкт не реалізує IActivatedEvent ({} entry {})", name(), index);
      continue;
    }
    // The event is expected to have called `SetBusy` by the time it answers true, so nothing is
    // frozen here. The index moves only on success.
    if (event->TryStartEvent(this)) {
      onEventStart.Invoke();
      currentActiveEvent = engine::Handle<engine::Component>(entry);
      currentEventIndex = index;
      return;
    }
  }
  // This resets the incident countdown too, so an `IncidentDelay` longer than `EventInterval` is
  // cut short whenever no event can start.
  RestartTimer();
}

// Starts at most one incident. Queued ones go first, without being asked `Check` and without
// touching `LastUsed`; dead entries are dropped on the way.
void IncidentsManager::StartNextIncident() {
  while (!incidentQueue.empty()) {
    engine::Handle<Incident> queued = incidentQueue.front();
    // Taken out before `Activate` runs, so that an incident queued from inside that call cannot
    // disturb the removal.
    incidentQueue.erase(incidentQueue.begin());
    Incident* incident = queued.Get();
    if (incident == nullptr) continue;
    incident->Activate(this);
    if (_analyticsFeature != nullptr) _analyticsFeature->DetectIncidentStarted(incident->IncidentType);
    return;
  }
  std::vector<Incident*> candidates;
  for (const engine::Handle<Incident>& entry : incidents) {
    if (Incident* incident = entry.Get(); incident != nullptr && incident->Check())
      candidates.push_back(incident);
  }
  // Prevents the same incident twice in a row among the drawn ones. If it is the only candidate,
  // the list becomes empty and nothing starts this time. An unset `LastUsed` is null and matches
  // no candidate.
  std::erase(candidates, LastUsed.Get());
  if (candidates.empty()) return;
  Incident* chosen =
      candidates[static_cast<size_t>(world().random.Range(0, static_cast<int>(candidates.size())))];
  LastUsed = engine::Handle<Incident>(chosen);
  chosen->Activate(this);
  if (_analyticsFeature != nullptr) _analyticsFeature->DetectIncidentStarted(chosen->IncidentType);
}

// Only a due incident countdown empties the queue. The same incident may be queued more than once,
// and each entry then starts it.
void IncidentsManager::AddIncidentInQueue(Incident* incident) {
  if (incident != nullptr) incidentQueue.emplace_back(incident);
}

// Starts at once, past `Check`, the queue and `LastUsed`, and without the analytics report of a
// start that the timed path makes.
void IncidentsManager::StartIncident(Incident* incident) {
  if (incident != nullptr) incident->Activate(this);
}

void IncidentsManager::ShowBannerIfCan(RewardedVideoConfig* offer) {
  if (eventActive) return;
  if (auto* banner = bannerManager.Get()) banner->ShowBanner(offer);
}

// Goes by the name of the scene object; the first match wins, and an unknown name does nothing.
void IncidentsManager::StartIncidentByName(std::string name) {
  for (const engine::Handle<Incident>& entry : incidents) {
    if (Incident* incident = entry.Get(); incident != nullptr && incident->object().name == name) {
      incident->Activate(this);
      return;
    }
  }
}

void IncidentsManager::StartEventByName(std::string name) {
  for (const engine::InterfaceHandle<IActivatedEvent>& entry : events) {
    if (engine::Component* event = ComponentOf(entry); event != nullptr && event->object().name == name) {
      InstantStartEvent(event);
      return;
    }
  }
}

void IncidentsManager::InstantStartEvent(engine::Object* target) {
  if (target == nullptr) return;
  std::vector<engine::Component*> components;
  target->GetComponents(components);
  for (engine::Component* component : components) {
    // Only the first component that is an event gets the call, even if it refuses to start.
    if (AsEvent(component) != nullptr) {
      InstantStartEvent(component);
      return;
    }
  }
}

// Starts an event out of turn; a refusal leaves the timers and `currentActiveEvent` as they were.
void IncidentsManager::InstantStartEvent(engine::Component* target) {
  IActivatedEvent* requested = AsEvent(target);
  if (requested == nullptr) return;
  int count = static_cast<int>(events.size());
  engine::Component* current = count > 0 && currentEventIndex >= 0 && currentEventIndex < count
                                   ? ComponentOf(events[static_cast<size_t>(currentEventIndex)])
                                   : nullptr;
  // Compares the kinds, not the instances, so another object with the same event class counts as
  // the current entry. It is worked out before `TryStartEvent`, which runs the event's own code.
  bool inTurn = AsEvent(current) != nullptr && &current->type() == &target->type();
  if (requested->TryStartEvent(this)) {
    onEventStart.Invoke();
    currentActiveEvent = engine::Handle<engine::Component>(target);
  }
  // Happens even when the event refused. `inTurn` implies a valid index, so `count` cannot be zero
  // here.
  if (inTurn) currentEventIndex = (currentEventIndex + 1) % count;
}

void IncidentsManager::Describe(engine::Schema<IncidentsManager>& manager) {
  using Self = IncidentsManager;
  // The banner manager's field name differs from its member, so saved data depends on the string.
  // `InstantStartEvent` is offered only in the form that takes an object; the cast selects it from
  // the two overloads.
  manager.Base<BaseController<IncidentManagerConfig>>()
      .Field("minimumStateTime", &Self::minimumStateTime)
      .Field("ActivateAtStart", &Self::ActivateAtStart)
      .Field("incidentQueue", &Self::incidentQueue)
      .Field("events", &Self::events)
      .Field("incidents", &Self::incidents)
      .Field("Arrow", &Self::Arrow)
      .Field("TimeUntilEvent", &Self::TimeUntilEvent)
      .Field("onTimeUntilEventStart", &Self::onTimeUntilEventStart)
      .Field("onEventStart", &Self::onEventStart)
      .Field("onEventEnd", &Self::onEventEnd)
      .Field("RewardedVideoBannerManager", &Self::bannerManager)
      .Service(&Self::_analyticsFeature)
      .Operation("Activate", &Self::Activate)
      .Operation("RestartTimer", &Self::RestartTimer)
      .Operation("RestartEventTimer", &Self::RestartEventTimer)
      .Operation("PauseTimer", &Self::PauseTimer)
      .Operation("ResumeTimer", &Self::ResumeTimer)
      .Operation("LockIncidentIntoMinimumState", &Self::LockIncidentIntoMinimumState)
      .Operation("UnlockIncidentFromMinimumState", &Self::UnlockIncidentFromMinimumState)
      .Operation("SetBusy", &Self::SetBusy)
      .Operation("SetFree", &Self::SetFree)
      .Operation("SetEventActive", &Self::SetEventActive)
      .Operation("AddIncidentInQueue", &Self::AddIncidentInQueue)
      .Operation("StartIncident", &Self::StartIncident)
      .Operation("ShowBannerIfCan", &Self::ShowBannerIfCan)
      .Operation("StartIncidentByName", &Self::StartIncidentByName)
      .Operation("StartEventByName", &Self::StartEventByName)
      .Operation("InstantStartEvent", static_cast<void (Self::*)(engine::Object*)>(&Self::InstantStartEvent));
}

}  // namespace game
