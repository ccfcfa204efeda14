/*
 * Holds the balance arithmetic and label refresh that the gem, money and token managers build on.
 * Take and AddMagnitude only change the number; the calling manager raises the signals and
 * refreshes the labels afterwards.
 */
#include "game/economy/currencies/CurrencyManagerBase.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/kit/formatting/MoneyFormatScript.h"

namespace game {

void CurrencyManagerBase::ResetText() {
  // The bar's label is fetched again whenever the held one is no longer alive, so a manager that
  // outlives a scene picks up the new label.
  if (!barLabel_.IsAlive() && _currenciesFeature != nullptr) {
    barLabel_ = engine::Handle<engine::Label>(BarLabel(*_currenciesFeature));
  }
  std::string text = before_ + MoneyFormatScript::MoneyRoundedFormat(balance_) + after_;
  if (engine::Label* label = barLabel_.Get()) label->SetText(text);
  if (engine::Label* label = textBox_.Get()) label->SetText(text);
}

bool CurrencyManagerBase::Take(uint64_t price) {
  // Checked before subtracting, because an unsigned balance would wrap. A price equal to the
  // balance passes and leaves 0.
  if (balance_ < price) return false;
  balance_ -= price;
  return true;
}

void CurrencyManagerBase::AddMagnitude(int64_t value) {
  // Negating the lowest int64_t would overflow, so 1 is added before the negation and again after
  // it: -5 gives -(-4) + 1 = 5.
  uint64_t magnitude = value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
  balance_ = engine::SaturatingAdd(balance_, magnitude);
}

void CurrencyManagerBase::KeepForRun() { world().KeepAcrossLoads(object()); }

void CurrencyManagerBase::DestroyDuplicate(std::string_view className) {
  engine::Log::Error("{} singleton already exists! Destroying duplicate instance.", className);
  world().Destroy(object());
}

void CurrencyManagerBase::Describe(engine::Schema<CurrencyManagerBase>& manager) {
  manager.Base<engine::Component>()
      .Operation("ResetText", &CurrencyManagerBase::ResetText)
      .Operation("Clear", &CurrencyManagerBase::Clear)
      .Operation("CanBuy",
                 static_cast<bool (CurrencyManagerBase::*)(int) const>(&CurrencyManagerBase::CanBuy))
      .Service(&CurrencyManagerBase::_currenciesFeature);
}

}  // namespace game
