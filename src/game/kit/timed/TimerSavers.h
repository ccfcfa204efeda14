#pragma once

#include "engine/core/Handle.h"
#include "game/framework/save/Save_LoadBase.h"

namespace game {

class ISaveFeature;
class TimedActivator;
class CancelableTimeActivator;

/// Keeps a timed activator's remaining seconds under `Key` in the current shelter's file, and
/// on load restarts it with them when more than 0 were left. The activator is `timer`, or the
/// one on the saver's own object.
class TimerSaver : public Save_LoadBase {
 public:
  engine::Handle<TimedActivator> timer;

  void Load() override;
  void Save() override;

  static void Describe(engine::Schema<TimerSaver>& saver);

 private:
  TimedActivator* Timer() const;
  ISaveFeature* saveFeature_ = nullptr;
};

/// The same for a cancellable countdown. A paused one saves what was left at the pause, an idle
/// or cancelled one 0; a loaded countdown always runs, the pause is not kept.
class CancelableTimerSaver : public Save_LoadBase {
 public:
  engine::Handle<CancelableTimeActivator> timer;

  void Load() override;
  void Save() override;

  static void Describe(engine::Schema<CancelableTimerSaver>& saver);

 private:
  CancelableTimeActivator* Timer() const;
  ISaveFeature* saveFeature_ = nullptr;
};

}  // namespace game
