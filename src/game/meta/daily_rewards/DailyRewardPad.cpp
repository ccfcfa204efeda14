/*
 * Draws a calendar pad as claimed, offered or still closed, pays its reward, and lets a group
 * arrange its pads around one index. Pads before the index are shown as claimed, those after it as
 * closed, and the one at the index is either offered or paid. Soft money goes through the same
 * calculation for the label and for the payment, so both follow the economy's values at that
 * moment. The pad keeps no record of having been paid, so its caller must prevent a second claim,
 * as DailyRewardManager does with canClaim_.
 */
#include "game/meta/daily_rewards/DailyRewardPad.h"

#include <cmath>

#include "engine/async/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {

// A part that doesn't resolve is skipped, so a pad need not have every part.
void DailyRewardPad::Show(engine::Handle<engine::Object>& part, bool active) {
  if (engine::Object* target = part.Get()) target->SetActive(active);
}

// Raises onAlreadyComplete at every redraw, not once: earlier pads get it on each ActivatePads and
// ClaimPad, and a pad being claimed gets it before its onClaim.
void DailyRewardPad::UnlockAndComplete() {
  Show(CloseOverlay, false);
  if (engine::ImageView* bg = bgImage.Get()) bg->colour = bgClaimed;
  Show(rewardImage, false);
  Show(rewardText, false);
  Show(check, true);
  onAlreadyComplete();
}

// Keeps the reward image switched on but hides the reward text until the pad is offered.
void DailyRewardPad::Close() {
  Show(CloseOverlay, true);
  if (engine::ImageView* bg = bgImage.Get()) bg->colour = bgClosed;
  Show(rewardImage, true);
  Show(rewardText, false);
  Show(check, false);
  if (engine::Label* text = title.Get()) text->colour = InactiveColor;
  onClose();
}

// With active false the pad ends up in the claimed look, though its reward labels are still
// refreshed first.
void DailyRewardPad::SetUnlock(bool active, engine::Transform* closeOverlayParent) {
  UpdateRewardText();
  if (!active) {
    UnlockAndComplete();
    return;
  }
  if (engine::ImageView* bg = bgImage.Get()) bg->colour = bgActive;
  Show(CloseOverlay, true);
  if (engine::Label* text = title.Get()) text->colour = ActiveColor;
  Show(rewardImage, true);
  Show(rewardText, true);
  Show(check, false);
  // Started before the cover changes parent: the target of the fall is reckoned from the position
  // the cover has here.
  ActivateOverlayAnimation();
  if (engine::Object* cover = CloseOverlay.Get(); cover != nullptr && closeOverlayParent != nullptr) {
    if (auto* rect = cover->GetComponent<engine::RectTransform>()) {
      rect->SetParentKeepingPlace(closeOverlayParent->object().GetComponent<engine::RectTransform>());
    } else {
      cover->transform().SetParent(closeOverlayParent, true);
    }
  }
  onUnlock();
}

// Takes the cover away at once, without the falling animation, and leaves the reward image, text
// and check mark as they are.
void DailyRewardPad::Unlock() {
  Show(CloseOverlay, false);
  if (engine::ImageView* bg = bgImage.Get()) bg->colour = bgActive;
  onUnlock();
  if (engine::Label* text = title.Get()) text->colour = InactiveColor;
}

void DailyRewardPad::ActivateOverlayAnimation() {
  engine::Object* cover = CloseOverlay.Get();
  if (cover == nullptr) return;
  engine::Transform& at = cover->transform();
  // The cover falls away down the screen, spinning once.
  if (auto* rect = cover->GetComponent<engine::RectTransform>()) {
    // From y 20 the target is 5020 here and -4980 for a plain transform: the two branches move
    // with opposite signs.
    moveTween_ = engine::Tween::Float(
        *rect, [rect] { return rect->anchoredPosition.y; }, [rect](float y) { rect->anchoredPosition.y = y; },
        rect->anchoredPosition.y + 5000, 1.5f);
  } else {
    moveTween_ = engine::Tween::LocalMoveY(at, at.localPosition().y - 5000, 1.5f);
  }
  // Unscaled time keeps the cover falling even while game time is slowed or stopped.
  moveTween_.Eased(engine::Ease::InQuad).Unscaled();
  turnTween_ = engine::Tween::LocalRotateBy(at, {0, 0, 360}, 1.5f);
  turnTween_.Eased(engine::Ease::InQuad).Unscaled();
  if (auto* image = cover->GetComponent<engine::ImageView>()) {
    image->colour.a = 0;
    fadeTween_ = engine::Tween::Float(
        *image, [image] { return image->colour.a; }, [image](float a) { image->colour.a = a; }, 1.0f, 0.5f);
    fadeTween_.Delay(0.5f).Eased(engine::Ease::InQuad).Unscaled();
  }
}

// Takes a share of the base value and rounds larger sums to hundreds. With a base of 1030 and a
// coeff of 0.5, a is 515: a bonusMult of 1 gives 500, and 2 makes it 1030, which gives 1000. The
// limit is tested on a, before the bonus, so 80 doubled stays 160.
int DailyRewardPad::CalculateRewardIncome(float coeff, float bonusMult) const {
  const int base = _rewardsValueFeature == nullptr ? 0
                   : UseMoneyBag                   ? _rewardsValueFeature->MoneyBagValue()
                                                   : _rewardsValueFeature->AnchorValue();
  const int a = engine::SaturatingCast<int>(static_cast<float>(base) * coeff);
  const float paid = static_cast<float>(a) * bonusMult;
  if (a < 100) return engine::SaturatingCast<int>(paid);
  return engine::SaturatingCast<int>(NumbersExtended::RoundToNearest(paid, 100.0f));
}

void DailyRewardPad::UpdateRewardText() {
  const auto& config = Rewards.rewardConfig;
  if (!config) return;
  // Label i belongs to entry i of both lists; a label without a full entry keeps the text it had.
  for (size_t i = 0; i < Rewards.rewardTexts.size(); ++i) {
    engine::Label* label = Rewards.rewardTexts[i].Get();
    if (label == nullptr || i >= config->currenciesType.size() || i >= config->RewardAmount.size()) continue;
    const float amount = config->RewardAmount[i];
    // Soft money shows the sum of a plain claim, with multiplier 1; the other currencies show the
    // configured number.
    label->SetText(
        config->currenciesType[i] == Enums::CurrencyType::soft
            ? MoneyFormatScript::MoneyFormat(static_cast<float>(CalculateRewardIncome(amount, 1)), 2)
            : MoneyFormatScript::MoneyRoundedFormat(amount));
  }
}

void DailyRewardPad::Activate(bool rvClaim) {
  UnlockAndComplete();
  const auto config = Rewards.rewardConfig;
  if (config && _currenciesFeature != nullptr) {
    const int m = rvClaim ? 2 : 1;
    const char* category = rvClaim ? "RV" : "Reward";
    const int level = _levelFeature != nullptr ? _levelFeature->LevelInt() : 0;
    // An entry that only the longer list has is not paid.
    const size_t n = std::min(config->currenciesType.size(), config->RewardAmount.size());
    for (size_t i = 0; i < n; ++i) {
      const float amount = config->RewardAmount[i];
      // A video turns 5 gems into 10, and a huge amount stops at the int limit instead of
      // wrapping.
      const int whole = engine::SaturatingMul32(m, engine::SaturatingCast<int>(amount));
      switch (config->currenciesType[i]) {
        case Enums::CurrencyType::token:
          if (TokenManager* tokens = _currenciesFeature->Token()) tokens->Add(whole);
          if (_analyticsFeature != nullptr)
            _analyticsFeature->DetectTokenIncome(category, "DailyReward", "-", level);
          break;
        case Enums::CurrencyType::hard:
          if (CurrencyManager* gems = _currenciesFeature->HardCurrency()) gems->Add(whole, "Daily Reward");
          if (_analyticsFeature != nullptr)
            _analyticsFeature->DetectCurrencyIncome(category, "DailyReward", "-", 0);
          break;
        case Enums::CurrencyType::soft:
          // Passes the unconverted amount, since a share such as 0.5 would be lost in whole; the
          // doubling happens inside the calculation.
          if (MoneyManager* money = _currenciesFeature->Money())
            money->Add(CalculateRewardIncome(amount, static_cast<float>(m)), MoneySourceType::Other);
          if (_analyticsFeature != nullptr)
            _analyticsFeature->DetectMoneyIncome(category, "DailyReward", "-", 0);
          break;
      }
    }
  }
  // Raised after the payment, and also when there was no config to pay.
  onClaim();
}

void DailyRewardPad::Describe(engine::Schema<DailyRewardPad>& pad) {
  pad.Base<engine::Component>()
      .Field("title", &DailyRewardPad::title)
      .Field("ActiveColor", &DailyRewardPad::ActiveColor)
      .Field("InactiveColor", &DailyRewardPad::InactiveColor)
      .Field("bgImage", &DailyRewardPad::bgImage)
      .Field("bgActive", &DailyRewardPad::bgActive)
      .Field("bgClaimed", &DailyRewardPad::bgClaimed)
      .Field("bgClosed", &DailyRewardPad::bgClosed)
      .Field("rewardImage", &DailyRewardPad::rewardImage)
      .Field("rewardText", &DailyRewardPad::rewardText)
      .Field("check", &DailyRewardPad::check)
      .Field("CloseOverlay", &DailyRewardPad::CloseOverlay)
      .Field("Rewards", &DailyRewardPad::Rewards)
      .Field("UseMoneyBag", &DailyRewardPad::UseMoneyBag)
      .Field("onAlreadyComplete", &DailyRewardPad::onAlreadyComplete)
      .Field("onUnlock", &DailyRewardPad::onUnlock)
      .Field("onClaim", &DailyRewardPad::onClaim)
      .Field("onClose", &DailyRewardPad::onClose)
      .Service(&DailyRewardPad::_levelFeature)
      .Service(&DailyRewardPad::_analyticsFeature)
      .Service(&DailyRewardPad::_rewardsValueFeature)
      .Service(&DailyRewardPad::_currenciesFeature);
  pad.Operation("Unlock", &DailyRewardPad::Unlock);
}

// With index 2 of five pads, 0 and 1 turn claimed, 3 and 4 close, and only 2 reaches the callback.
// Empty entries are skipped; an index past the end marks every pad claimed and calls nothing.
template <typename Current>
void DailyRewardGroup::ShowAround(int index, Current current) {
  for (int i = 0; i < PadCount(); ++i) {
    DailyRewardPad* pad = dailyRewardPanel[static_cast<size_t>(i)].Get();
    if (pad == nullptr) continue;
    if (i < index) {
      pad->UnlockAndComplete();
    } else if (i > index) {
      pad->Close();
    } else {
      current(*pad);
    }
  }
}

void DailyRewardGroup::ActivatePads(int currentPadIndex, bool padsState) {
  engine::Transform* parent = CloseOverlayParent.Get();
  ShowAround(currentPadIndex, [&](DailyRewardPad& pad) { pad.SetUnlock(padsState, parent); });
}

void DailyRewardGroup::ClaimPad(int currentPadIndex, bool rvClaim) {
  ShowAround(currentPadIndex, [&](DailyRewardPad& pad) { pad.Activate(rvClaim); });
}

// The order of dailyRewardPanel is the order of the days, since a day's index is its position
// there.
void DailyRewardGroup::Describe(engine::Schema<DailyRewardGroup>& group) {
  group.Base<engine::Component>()
      .Field("dailyRewardPanel", &DailyRewardGroup::dailyRewardPanel)
      .Field("CloseOverlayParent", &DailyRewardGroup::CloseOverlayParent);
}

}  // namespace game
