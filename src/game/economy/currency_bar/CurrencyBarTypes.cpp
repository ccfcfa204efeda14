/*
 * Makes the currency bar's components and picture configuration known to the type registry.
 */
#include "game/economy/currency_bar/CurrencyBarTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/economy/currency_bar/AddMoneyUIFX.h"
#include "game/economy/currency_bar/ChangeableCurrency.h"
#include "game/economy/currency_bar/CollectSfxController.h"
#include "game/economy/currency_bar/CurrenciesUIController.h"
#include "game/economy/currency_bar/MoneySpriteConfig.h"
#include "game/economy/currency_bar/TextValueAddFX.h"

namespace game {

void RegisterCurrencyBarTypes(engine::TypeRegistry& types) {
  // TextValueAddFX goes in ahead of AddMoneyUIFX, whose schema names it as base.
  types.Add<TextValueAddFX>().Add<AddMoneyUIFX>().Add<CollectSfxController>().Add<CurrenciesUIController>();
  // SceneMoneySprites is the element type of the sceneSprites list in MoneySpriteConfig.
  types.Add<ChangeableCurrency>().Add<SceneMoneySprites>().Add<MoneySpriteConfig>();
}

}  // namespace game
