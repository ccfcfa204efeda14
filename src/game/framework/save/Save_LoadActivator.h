#pragma once

#include "engine/scene/EventList.h"
#include "game/framework/save/Save_LoadBase.h"

namespace game {

class ISaveFeature;

/// The simplest saver: remembers in the shelter's file that something happened, and on load
/// replays `OnLoad` so the scene returns to how it was left. Its save records "done" whether or
/// not `OnLoad` ever fired, so content that must not be marked early clears `SaveInManager`.
class Save_LoadActivator : public Save_LoadBase {
 public:
  engine::EventList<> OnLoad;

  void Load() override;
  void Save() override;
  void Activate() { OnLoad(); }
  void ActivateAndSave() {
    OnLoad();
    Save();
  }

  static void Describe(engine::Schema<Save_LoadActivator>& activator);

 private:
  ISaveFeature* saveFeature_ = nullptr;
};

}  // namespace game
