#pragma once

#include "engine/core/Signal.h"
#include "game/framework/save/Save_LoadBase.h"

namespace game {

class Carry;
class ISaveFeature;

/// Keeps a carry's grown capacity and whether it may be upgraded again, in the general file
/// under "Carry" + the object's name. Every upgrade is written at once.
class Carry_Save_Load : public Save_LoadBase {
 public:
  engine::Handle<Carry> carry;

  bool AutoKeyGeneration() const override { return true; }
  void Load() override;
  void Save() override;

  static void Describe(engine::Schema<Carry_Save_Load>& saver);

 private:
  ISaveFeature* _saveFeature = nullptr;
  engine::Handle<Carry> subscribed_;
};

}  // namespace game
