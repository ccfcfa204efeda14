#pragma once

#include "engine/core/Handle.h"
#include "game/framework/save/Save_LoadBase.h"

namespace game {

class ISaveFeature;
class MoneyStack;

/// Keeps how many banknotes a money stack takes per plain add, under the saver's key in the
/// shelter's file; the stack's save controller loads and saves it.
class Save_LoadMoneyStack : public Save_LoadBase {
 public:
  Save_LoadMoneyStack() {
    LoadInManager = true;
    SaveInManager = true;
    ParentsCount = -1;
  }

  void Load() override;
  void Save() override;

  static void Describe(engine::Schema<Save_LoadMoneyStack>& saver);

 private:
  engine::Handle<MoneyStack> _moneyStack;
  ISaveFeature* _saveFeature = nullptr;
};

}  // namespace game
