/*
 * Chooses the bag's look by the size of the reward, has the mover show it and announces the
 * payment. ShowActivator copies `moneyBonus` into `currentMoneyBonus`, and Pay later sends that
 * copy, so a bonus changed while the bag is out does not alter what this bag pays. Pay credits
 * nothing itself: it hands the amount to the listeners of `OnGiveRewardBonus`, while AddMoney and
 * AddCurrency are separate operations that reach the currency managers.
 */
#include "game/economy/video_placements/RV_ActivatorBySum.h"

#include <fmt/format.h>

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"

namespace game {

void RV_ActivatorBySum::OnCreated() {
  moveToBehindPlayerScript = object().GetComponent<MoveToClosestPointBehind>();
  UpdateCurrentMoneyBagType();
}

void RV_ActivatorBySum::UpdateCurrentMoneyBagType() {
  // Walks down from the highest threshold, so the first match is the largest one reached. With
  // thresholds 0, 100 and 500 and a bonus of 250, 500 fails and 100 is taken. This relies on the
  // list being in increasing order.
  for (size_t i = moneyBagTypes.size(); i-- > 0;) {
    MoneyBagType* look = moneyBagTypes[i].Get();
    if (look != nullptr && look->moneyBagSwitchThreshold <= moneyBonus) {
      currentMoneyBagType = moneyBagTypes[i];
      return;
    }
  }
}

void RV_ActivatorBySum::ShowActivator() {
  MoveToClosestPointBehind* mover = moveToBehindPlayerScript.Get();
  if (mover != nullptr) mover->FindNewPoint();
  // Without a mover there is no distance test, and the pad is merely activated.
  if (mover == nullptr || mover->IsFarEnough()) {
    UpdateCurrentMoneyBagType();
    // Listeners run before the amount is copied below, and also when no look was found.
    OnShow.Invoke(moneyBonus);
    if (MoneyBagType* look = currentMoneyBagType.Get()) {
      if (engine::Object* pad = look->ActivatorObject.Get()) pad->SetActive(true);
      currentMoneyBonus = moneyBonus;
      UpdateVisualInfo();
      if (mover != nullptr) {
        // The pair is set before Show so that the mover works with the look just chosen.
        mover->SetMovePair(look, look->ActivatorObject.Get());
        mover->Show();
      }
    }
  }
  // Also runs when the distance test failed; the current look is then the earlier one, which stays
  // while the others are hidden.
  HideAllExcept(currentMoneyBagType);
}

void RV_ActivatorBySum::UpdateVisualInfo() {
  MoneyBagType* look = currentMoneyBagType.Get();
  if (look == nullptr) return;
  if (engine::WorldText* text = look->rewardText.Get()) text->SetText(fmt::format("+${0}", moneyBonus));
}

void RV_ActivatorBySum::HideAllExcept(const engine::Handle<MoneyBagType>& kept) {
  for (const auto& handle : moneyBagTypes) {
    MoneyBagType* look = handle.Get();
    if (look != nullptr && !(handle == kept)) look->Hide();
  }
}

void RV_ActivatorBySum::HideActivator() {
  if (MoneyBagType* look = currentMoneyBagType.Get()) look->Hide();
}

void RV_ActivatorBySum::AddMoney(int value) {
  if (_currenciesFeature == nullptr || _currenciesFeature->Money() == nullptr) return;
  _currenciesFeature->Money()->Add(value, MoneySourceType::Other);
}

void RV_ActivatorBySum::AddCurrency(int value) {
  if (_currenciesFeature == nullptr || _currenciesFeature->HardCurrency() == nullptr) return;
  _currenciesFeature->HardCurrency()->Add(value, "RV");
}

void RV_ActivatorBySum::Pay(const char* category) {
  // The payment goes out first, so it does not depend on analytics being there.
  OnGiveRewardBonus.Invoke(currentMoneyBonus);
  if (_analyticsFeature == nullptr) return;
  MoneyBagType* look = currentMoneyBagType.Get();
  _analyticsFeature->DetectMoneyIncome(
      category, "MoneyBag_" + (look != nullptr ? look->Source : std::string()), "Corridor", 0);
}

void RV_ActivatorBySum::GiveReward() { Pay("Reward"); }
void RV_ActivatorBySum::GiveRVReward() { Pay("RV"); }

void RV_ActivatorBySum::Describe(engine::Schema<RV_ActivatorBySum>& pad) {
  pad.Base<engine::Component>()
      .Field("moneyBagTypes", &RV_ActivatorBySum::moneyBagTypes)
      .Field("moneyBonus", &RV_ActivatorBySum::moneyBonus)
      .Field("OnGiveRewardBonus", &RV_ActivatorBySum::OnGiveRewardBonus)
      .Field("OnShow", &RV_ActivatorBySum::OnShow)
      .Service(&RV_ActivatorBySum::_analyticsFeature)
      .Service(&RV_ActivatorBySum::_currenciesFeature)
      .Operation("ShowActivator", &RV_ActivatorBySum::ShowActivator)
      .Operation("HideActivator", &RV_ActivatorBySum::HideActivator)
      .Operation("SetMoneyBonus", &RV_ActivatorBySum::SetMoneyBonus)
      .Operation("UpdateCurrentMoneyBagType", &RV_ActivatorBySum::UpdateCurrentMoneyBagType)
      .Operation("AddMoney", &RV_ActivatorBySum::AddMoney)
      .Operation("AddCurrency", &RV_ActivatorBySum::AddCurrency)
      .Operation("GiveReward", &RV_ActivatorBySum::GiveReward)
      .Operation("GiveRVReward", &RV_ActivatorBySum::GiveRVReward);
}

}  // namespace game
