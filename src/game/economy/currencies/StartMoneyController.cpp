#include "game/economy/currencies/StartMoneyController.h"

#include "game/economy/currencies/MoneyManager.h"

namespace game {

void StartMoneyController::ApplyStartMoney() {
  MoneyManager* money = MoneyManager::BaseInstance(world());
  if (money == nullptr) {
    engine::Log::Error("[StartMoneyController] {} has no money manager to pay into", name());
    return;
  }
  TryAutoconfigure();
  money->Clear();
  money->Add(config ? config->cost : StartMoneyConfig().cost, MoneySourceType::Other);
}

void StartMoneyController::Describe(engine::Schema<StartMoneyController>& controller) {
  controller.Base<BaseController<StartMoneyConfig>>().Operation("ApplyStartMoney",
                                                                &StartMoneyController::ApplyStartMoney);
}

}  // namespace game
