/*
 * Writes formatted money amounts into a label. For the money bag, a change of the reward value
 * reaches `UpdatedSetMoney`, which scales and rounds it and passes it to the base class's
 * `SetMoney`. The label has to be found first, which the start step does.
 */
#include "game/economy/rewards/MoneyText.h"

#include "engine/ui/Label.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {

void MoneyText::UpdateMesh() {
  // A label that is already set wins over the one on the same object.
  if (!textMesh) textMesh = object().GetComponent<engine::Label>();
}

void MoneyText::SetMoney(int amount) { SetMoney(static_cast<float>(amount)); }

void MoneyText::SetMoney(float amount) {
  // Without a living label the amount is dropped, not remembered for later.
  if (engine::Label* label = textMesh.Get()) label->SetText(MoneyFormatScript::MoneyFormat(amount, Decimals));
}

void MoneyText::Describe(engine::Schema<MoneyText>& text) {
  text.Base<engine::Component>()
      .Field("textMesh", &MoneyText::textMesh)
      .Operation("UpdateMesh", &MoneyText::UpdateMesh)
      .Operation("SetMoney", static_cast<void (MoneyText::*)(int)>(&MoneyText::SetMoney))
      .Operation("SetMoney", static_cast<void (MoneyText::*)(float)>(&MoneyText::SetMoney));
}

void MoneyBagRewardText::Start() {
  // The base step finds the label before any change can arrive.
  MoneyText::Start();
  // Owned by the label: once it is gone its handler is skipped.
  if (_rewardsValueFeature != nullptr) {
    // This only subscribes: the current reward is not shown until the next change or a call to
    // `UpdateText`.
    _rewardsValueFeature->OnMoneyBagRewardChange.AddOwned(engine::Handle<engine::Thing>(this),
                                                          [this](int amount) { UpdatedSetMoney(amount); });
  }
}

void MoneyBagRewardText::UpdateText() {
  if (_rewardsValueFeature != nullptr) UpdatedSetMoney(_rewardsValueFeature->MoneyBagValue());
}

void MoneyBagRewardText::UpdatedSetMoney(int amount) {
  // With the multiplier 1.6, an amount of 1040 becomes 1664 and is shown as 1700.
  SetMoney(NumbersExtended::RoundToNearest(multiplier * static_cast<float>(amount), 100.0f));
}

void MoneyBagRewardText::Describe(engine::Schema<MoneyBagRewardText>& text) {
  text.Base<MoneyText>()
      .Field("multiplier", &MoneyBagRewardText::multiplier)
      .Service(&MoneyBagRewardText::_rewardsValueFeature)
      .Operation("UpdateText", &MoneyBagRewardText::UpdateText)
      .Operation("UpdatedSetMoney", &MoneyBagRewardText::UpdatedSetMoney);
}

}  // namespace game
