/*
 * Loads and saves a MoneyStack's spawn amount through the save feature; the stack is looked up on
 * the saver's own object.
 */
#include "game/economy/money_stacks/Save_LoadMoneyStack.h"

#include "game/economy/money_stacks/MoneyStack.h"
#include "game/framework/save/ISaveFeature.h"

namespace game {

void Save_LoadMoneyStack::Load() {
  _moneyStack = object().GetComponent<MoneyStack>();
  MoneyStack* stack = _moneyStack.Get();
  if (stack == nullptr || _saveFeature == nullptr) return;
  // Without a saved value the stack keeps the amount it already has.
  if (_saveFeature->IsKeyPresent(Key, SaveFileVariant::FlopHouseSpecific))
    stack->SetSpawnAmount(_saveFeature->Load<int>(Key, 0, SaveFileVariant::FlopHouseSpecific));
}

void Save_LoadMoneyStack::Save() {
  // The handle is filled in by Load, so a Save that comes before it writes nothing.
  MoneyStack* stack = _moneyStack.Get();
  if (stack == nullptr || _saveFeature == nullptr) return;
  _saveFeature->Save(stack->GetSpawnAmount(), Key, SaveFileVariant::FlopHouseSpecific);
}

void Save_LoadMoneyStack::Describe(engine::Schema<Save_LoadMoneyStack>& saver) {
  saver.Base<Save_LoadBase>().Service(&Save_LoadMoneyStack::_saveFeature);
}

}  // namespace game
