/*
 * Keeps the token balance and connects it with the player's progression. Adds meet in AddAmount
 * and spends in the 64-bit Buy; each changes the balance before raising the signal on which
 * Save_LoadToken saves. Gains also prompt a progression check, whereas SetCount does not.
 */
#include "game/economy/currencies/TokenManager.h"

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/IPlayerProgression.h"

namespace game {
namespace {

struct TokenManagerStatics {
  engine::Handle<TokenManager> instance;
};

}  // namespace

TokenManager* TokenManager::BaseInstance(engine::World& world) {
  return world.Statics<TokenManagerStatics>().instance.Get();
}

void TokenManager::OnCreated() {
  // The result can be ignored because nothing follows that a duplicate would have to skip.
  ClaimBaseInstance(world().Statics<TokenManagerStatics>().instance, "TokenManager");
}

void TokenManager::Add(int value) { AddAmount(value); }

// Truncates before the sign is dropped, so -2.9 becomes -2 and adds 2 tokens.
void TokenManager::Add(float value) { AddAmount(engine::SaturatingCast<int>(value)); }

void TokenManager::Add(uint32_t value) { AddAmount(value); }

void TokenManager::AddAmount(int64_t value) {
  AddMagnitude(value);
  ResetText();
  AfterAdd();
  // Runs after the balance has grown, so the check can count the new tokens, and before OnAddToken
  // listeners are called.
  if (_playerProgressionFeature != nullptr) _playerProgressionFeature->CheckCanBuy();
  OnAddToken(engine::SaturatingCast<int>(value));
}

bool TokenManager::Buy(uint32_t value) { return Buy(static_cast<uint64_t>(value)); }

bool TokenManager::Buy(uint64_t price) {
  if (!Take(price)) return false;
  // Stored ahead of AfterBuy so its handlers can read this price.
  lastExpense_ = price;
  AfterBuy();
  onGiveToken();
  ResetText();
  // Reached only by a successful spend, after both events and the label refresh.
  if (_analyticsFeature != nullptr)
    _analyticsFeature->DetectTokenSpend("Reward", "PlayerProgression", "-", 0);
  return true;
}

void TokenManager::SetCount(uint64_t count) {
  balance_ = count;
  if (_analyticsFeature != nullptr) _analyticsFeature->SetTokenValue(count);
  ResetText();
}

engine::Label* TokenManager::BarLabel(CurrenciesFeature& currencies) { return currencies.GetTokenText(); }

// Add and Buy are overloaded, so the casts pick the int and float adds and BuyFromInt gives Buy a
// single signature.
void TokenManager::Describe(engine::Schema<TokenManager>& manager) {
  manager.Base<CurrencyManagerBase>()
      .Field("_before", &TokenManager::before_)
      .Field("_after", &TokenManager::after_)
      .Field("_textBox", &TokenManager::textBox_)
      .Field("OnAddToken", &TokenManager::OnAddToken)
      .Field("onGiveToken", &TokenManager::onGiveToken)
      .Operation("Add", static_cast<void (TokenManager::*)(int)>(&TokenManager::Add))
      .Operation("Add", static_cast<void (TokenManager::*)(float)>(&TokenManager::Add))
      .Operation("Buy", &TokenManager::BuyFromInt)
      .Service(&TokenManager::_analyticsFeature)
      .Service(&TokenManager::_playerProgressionFeature);
}

}  // namespace game
