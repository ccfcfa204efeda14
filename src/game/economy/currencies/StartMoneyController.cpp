/*
 * Empties the soft money and pays in the configured start amount through the normal add, then
 * reports it to analytics.
 */
#include "game/economy/currencies/StartMoneyController.h"

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/MoneyManager.h"

namespace game {

void StartMoneyController::ApplyStartMoney() {
  MoneyManager* money = MoneyManager::BaseInstance(world());
  // Checked first, so a failed grant changes nothing.
  if (money == nullptr) {
    engine::Log::Error("[StartMoneyController] {} has no money manager to pay into", name());
    return;
  }
  TryAutoconfigure();
  // Clear raises no AfterAdd; listeners first hear of the grant from the Add below.
  money->Clear();
  // The whole start amount is reported as income.
  if (_analyticsFeature != nullptr) _analyticsFeature->SetSoftCurrencyValue(0);
  // Without a config the default cost of 100 is paid. The multiplier still applies, so 100 at
  // Multiplier 2 pays 200, and the grant counts towards "earn_money".
  money->Add(config ? config->cost : StartMoneyConfig().cost, MoneySourceType::Other);
  if (_analyticsFeature != nullptr) _analyticsFeature->DetectMoneyIncome("StartMoney", "Tutorial", "-", 0);
}

void StartMoneyController::Describe(engine::Schema<StartMoneyController>& controller) {
  controller.Base<BaseController<StartMoneyConfig>>()
      .Operation("ApplyStartMoney", &StartMoneyController::ApplyStartMoney)
      .Service(&StartMoneyController::_analyticsFeature);
}

}  // namespace game
