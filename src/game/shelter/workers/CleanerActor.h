#pragma once

#include "game/shelter/workers/WorkerActor.h"

namespace game {

/// The plain cleaner: always on its way to the nearest dirty station of its rooms, where it
/// raises `StartWork` and stays until the station is clean again; back to its dock when
/// nothing is dirty. A request to plan while it is walking to a station is ignored; on its
/// way to the dock it turns round at once.
class CleanerActor : public WorkerActor {
 public:
  void OnCreated() override;
  void GoToNextPoint() override;

  static void Describe(engine::Schema<CleanerActor>& cleaner) { cleaner.Base<WorkerActor>(); }
};

}  // namespace game
