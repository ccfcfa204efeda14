/*
 * Adds the currency classes to the type registry in four chained statements: managers, savers,
 * currency assets, and the start money with the gem switch.
 */
#include "game/economy/currencies/CurrenciesTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/currencies/Currency.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/CurrencySavers.h"
#include "game/economy/currencies/HardCurrencyActivator.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/StartMoneyController.h"
#include "game/economy/currencies/TokenManager.h"

namespace game {

void RegisterCurrenciesTypes(engine::TypeRegistry& types) {
  // Calls in a chain run from left to right, so CurrencyManagerBase is added before the managers
  // after it, as CurrencySaverBase is below.
  types.Add<CurrencyManagerBase>().Add<MoneyManager>().Add<CurrencyManager>().Add<TokenManager>();
  types.Add<CurrencySaverBase>().Add<Save_LoadCurrency>().Add<Save_LoadMoney>().Add<Save_LoadToken>();
  types.Add<SceneSpritePair>().Add<Currency>();
  types.Add<StartMoneyConfig>().Add<StartMoneyController>().Add<HardCurrencyActivator>();
}

}  // namespace game
