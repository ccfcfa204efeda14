#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/save/Save_LoadBase.h"

namespace game {

class ProgressActivator;

/// Keeps a progress pad's maximum, and with `SaveCurrentCapacity` its count, in the current
/// shelter's file under `Key` (and `Key` + "CurrCap"). A stored value that cannot be read
/// leaves what the pad has. Loading never fires the pad; the next tick does. After a load the
/// pad's bar, text and floor fill on the same object show the loaded count.
class Save_LoadPrgressActivator : public Save_LoadBase {
 public:
  bool SaveCurrentCapacity = false;

  void Load() override;
  void Save() override;

  static void Describe(engine::Schema<Save_LoadPrgressActivator>& saver);

 private:
  ISaveFeature* _saveFeature = nullptr;
  /// The pad on this object, looked up again by every load and save.
  engine::Handle<ProgressActivator> _progressActivator;
};

}  // namespace game
