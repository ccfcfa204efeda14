/*
 * Turns the adds of one currency into popup text. Enabling subscribes to the manager signal that
 * CurrencyType selects, each add runs Activate, and the base class animates the result. Adds that
 * arrive while the text is up are summed in PrevieusValue, and the base's OnComplete event tells
 * the money manager that collecting has ended.
 */
#include "game/economy/currency_bar/AddMoneyUIFX.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"

namespace game {

void AddMoneyUIFX::Activate(int value) {
  // Must come before the base call, which sets _isActive. With 50 still showing, an add of 30
  // displays 80; after the effect has ended it displays 30.
  if (_isActive) value = engine::SaturatingAdd32(value, PrevieusValue);
  PrevieusValue = value;
  TextValueAddFX::Activate(fmt::format("{}", value));
}

void AddMoneyUIFX::OnCreated() {
  OnComplete.AddListener(engine::Handle<engine::Thing>(this), [this] {
    if (MoneyManager* money = MoneyManager::BaseInstance(world())) money->OnMoneyCollectedEnd();
  });
}

engine::Signal<int>* AddMoneyUIFX::AddSignal() {
  switch (CurrencyType) {
    case Enums::CurrencyType::soft:
      if (MoneyManager* money = MoneyManager::BaseInstance(world())) return &money->OnAddMoney.listeners;
      break;
    case Enums::CurrencyType::hard:
      if (CurrencyManager* gems = CurrencyManager::BaseInstance(world())) return &gems->OnAddMoney.listeners;
      break;
    case Enums::CurrencyType::token:
      if (TokenManager* tokens = TokenManager::BaseInstance(world())) return &tokens->OnAddToken.listeners;
      break;
  }
  return nullptr;
}

void AddMoneyUIFX::OnEnabled() {
  if (added_) return;
  listened_ = AddSignal();
  // With no manager, added_ stays empty, so a later enable tries again.
  if (listened_ == nullptr) return;
  added_ = listened_->AddOwned(engine::Handle<engine::Thing>(this), [this](int value) { Activate(value); });
}

// Looks the signal up again and compares addresses, so listened_ is followed only while a live
// manager still offers that same signal.
void AddMoneyUIFX::OnDestroyed() {
  // The managers live for the run; the listener is owned as well, should one be gone first.
  if (added_ && listened_ != nullptr && AddSignal() == listened_) listened_->Remove(added_);
  added_ = {};
  listened_ = nullptr;
}

void AddMoneyUIFX::Describe(engine::Schema<AddMoneyUIFX>& fx) {
  fx.Base<TextValueAddFX>()
      .Field("PrevieusValue", &AddMoneyUIFX::PrevieusValue)
      .Field("CurrencyType", &AddMoneyUIFX::CurrencyType);
}

}  // namespace game
