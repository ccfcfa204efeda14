#pragma once

namespace game {

class IncidentsManager;

/// A timed event as the scheduler sees it. The scheduler offers the event its turn with
/// `TryStartEvent`: an event that can run starts, freezes the scheduler with `SetBusy()` and
/// answers true; one that cannot answers false and leaves the scheduler alone. When the event
/// ends it gives the scheduler back with `SetFree()` (directly or through `DeactivateEvent`).
class IActivatedEvent {
 public:
  virtual ~IActivatedEvent() = default;
  virtual bool TryStartEvent(IncidentsManager* manager) = 0;
  virtual void DeactivateEvent() = 0;
};

}  // namespace game
