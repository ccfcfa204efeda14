/*
 * Compares a price with the current gem balance and raises events with the answer. It reads the
 * balance only when UpdateState runs, so call that again after the gems change.
 */
#include "game/economy/currencies/HardCurrencyActivator.h"

#include "engine/scene/World.h"
#include "game/economy/currencies/CurrencyManager.h"

namespace game {

void HardCurrencyActivator::UpdateState() {
  CurrencyManager* gems = CurrencyManager::BaseInstance(world());
  // Without a manager the player counts as having 0 gems, so any positive price falls short.
  uint64_t balance = gems != nullptr ? gems->Value() : 0;
  // The sign is tested first, since -1 cast to unsigned would become a huge price. A price of 50
  // falls short at 49 gems but not at 50.
  bool shortfall = hardCurrencyPrice > 0 && static_cast<uint64_t>(hardCurrencyPrice) > balance;
  OnActivate(shortfall);
  if (shortfall) {
    OnTrueActivate();
  } else {
    OnFalseActivate();
  }
}

void HardCurrencyActivator::SetHardPrice(int price) {
  hardCurrencyPrice = price;
  UpdateState();
}

void HardCurrencyActivator::Describe(engine::Schema<HardCurrencyActivator>& activator) {
  activator.Base<engine::Component>()
      .Field("hardCurrencyPrice", &HardCurrencyActivator::hardCurrencyPrice)
      .Field("OnActivate", &HardCurrencyActivator::OnActivate)
      .Field("OnTrueActivate", &HardCurrencyActivator::OnTrueActivate)
      .Field("OnFalseActivate", &HardCurrencyActivator::OnFalseActivate)
      .Operation("UpdateState", &HardCurrencyActivator::UpdateState)
      .Operation("SetHardPrice", &HardCurrencyActivator::SetHardPrice);
}

}  // namespace game
