#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/EventList.h"
#include "engine/scene/InterfaceHandle.h"
#include "game/framework/core/BaseController.h"
#include "game/kit/activators/ConditionActivators.h"
#include "game/shelter/incidents/IActivatedEvent.h"
#include "game/shelter/incidents/IncidentManagerConfig.h"

namespace game {

class AnalyticsFeature;
class Incident;
class LookAtConstraint;
class RewardedVideoBannerManager;
class RewardedVideoConfig;

/// Decides when something goes wrong in the shelter. Two countdowns of whole seconds of game
/// time make a cycle: the incident countdown starts one incident (a queued one first, else a
/// random eligible one that was not the last random pick), and the event countdown then offers
/// the timed events their turn, one after another round the list. While an event runs both
/// countdowns stand still; its end begins the next cycle, and so does an attempt at which no
/// event could start. Each shelter has one scheduler; a second one destroys its own object.
class IncidentsManager : public BaseController<IncidentManagerConfig>, public IIncidentEventState {
 public:
  float eventRemainingTime = 0;
  float incidentRemainingTime = 0;
  bool eventActive = false;
  float minimumStateTime = 10;
  bool ActivateAtStart = true;
  std::vector<engine::Handle<Incident>> incidentQueue;
  /// The timed events in round-robin order: content names each event's object, and the entry
  /// is that object's component which is a timed event.
  std::vector<engine::InterfaceHandle<IActivatedEvent>> events;
  std::vector<engine::Handle<Incident>> incidents;
  bool isPaused = false;
  bool isLockedIntoMinimumState = false;
  bool isEventTimerRunning = false;
  bool isIncidentTimerRunning = false;
  engine::Handle<Incident> LastUsed;
  int currentEventIndex = 0;
  /// The guide arrow that every incident points.
  engine::Handle<LookAtConstraint> Arrow;
  engine::Handle<engine::Component> currentActiveEvent;
  bool UntilEventBeActivated = false;
  float TimeUntilEvent = 10;
  engine::EventList<> onTimeUntilEventStart;
  engine::EventList<> onEventStart;
  engine::EventList<> onEventEnd;
  /// The offer banner (authored as "RewardedVideoBannerManager").
  engine::Handle<RewardedVideoBannerManager> bannerManager;

  /// The scene's live scheduler, or none.
  static IncidentsManager* Instance(engine::World& world);

  float EventInterval() const;
  float IncidentDelay() const;

  void Activate() { RestartTimer(); }
  void RestartTimer();
  void RestartEventTimer();
  void PauseTimer();
  void ResumeTimer();
  void LockIncidentIntoMinimumState();
  void UnlockIncidentFromMinimumState();
  void SetBusy();
  void SetFree();
  void SetEventActive(bool value) { eventActive = value; }
  void AddIncidentInQueue(Incident* incident);
  void StartIncident(Incident* incident);
  void ShowBannerIfCan(RewardedVideoConfig* offer);
  void StartIncidentByName(std::string name);
  void StartEventByName(std::string name);
  /// Starts the timed event on `target`'s object out of turn.
  void InstantStartEvent(engine::Component* target);
  void InstantStartEvent(engine::Object* target);

  // What the kit's event-state relay reads.
  bool IsTimedEventActive() const override { return eventActive; }
  engine::Signal<>& EventStarted() override { return onEventStart.listeners; }
  engine::Signal<>& EventFinished() override { return onEventEnd.listeners; }

  void OnCreated() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<IncidentsManager>& manager);

 private:
  void StartEventTimer(float seconds);
  void StartIncidentTimer(float seconds);
  engine::Routine EventCountdown();
  engine::Routine IncidentCountdown();
  void StartNextEvent();
  void StartNextIncident();
  void HoldAtMinimum(float& remaining) const;

  AnalyticsFeature* _analyticsFeature = nullptr;
  engine::Routine eventRoutine_;
  engine::Routine incidentRoutine_;
  bool duplicate_ = false;
};

}  // namespace game
