/*
 * Moves a currency balance between its manager and the save store. The subclasses choose the
 * manager and the file, while the base does the reading, writing and subscribing. The manager is
 * looked up on each call and a missing one makes the call do nothing.
 */
#include "game/economy/currencies/CurrencySavers.h"

#include "engine/scene/World.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/framework/save/ISaveFeature.h"

namespace game {

void CurrencySaverBase::Load() {
  CurrencyManagerBase* manager = Manager();
  if (manager == nullptr || _saveFeature == nullptr || !_saveFeature->IsKeyPresent(Key, File())) return;
  // SetCount raises no AfterAdd, so loading does not set off the Save subscribed below.
  manager->SetCount(_saveFeature->Load<uint64_t>(Key, 0, File()));
}

void CurrencySaverBase::Save() {
  CurrencyManagerBase* manager = Manager();
  if (manager != nullptr && _saveFeature != nullptr) _saveFeature->Save(manager->balance(), Key, File());
}

// The manager must already exist: with none, nothing is subscribed and no later attempt is made
// here.
void CurrencySaverBase::SaveAfterChanges() {
  CurrencyManagerBase* manager = Manager();
  if (manager == nullptr) return;
  engine::Handle<engine::Thing> owner(this);
  // The handlers capture a bare this, so they are registered under the saver's own handle.
  manager->AfterBuy.AddOwned(owner, [this] { Save(); });
  manager->AfterAdd.AddOwned(owner, [this] { Save(); });
}

void CurrencySaverBase::Describe(engine::Schema<CurrencySaverBase>& saver) {
  saver.Base<Save_LoadBase>().Service(&CurrencySaverBase::_saveFeature);
}

CurrencyManagerBase* Save_LoadCurrency::Manager() { return CurrencyManager::BaseInstance(world()); }
CurrencyManagerBase* Save_LoadMoney::Manager() { return MoneyManager::BaseInstance(world()); }
CurrencyManagerBase* Save_LoadToken::Manager() { return TokenManager::BaseInstance(world()); }

}  // namespace game
