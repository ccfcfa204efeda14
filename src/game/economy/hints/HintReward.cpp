/*
 * Runs one reward popup from pop-in to payment and removal. SetUpReward fixes the currency and
 * amount, fills the labels, waits for the camera and starts the countdown. From there the
 * countdown's end and a shelter change lead to GetReward, while a watched video comes through
 * PlayRV and RV_Result to GetX2Reward. Both payers share RewardIsCollected: whichever runs first
 * sets it, pays through Pay and shrinks the card away, and the other returns at once. Callbacks
 * that can outlive the popup hold handles and test them before use.
 */
#include "game/economy/hints/HintReward.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.5f;

// Soft amounts are shown as money, with a dollar sign; other currencies show the bare number.
std::string CurrencySign(Enums::CurrencyType type) { return type == Enums::CurrencyType::soft ? "$" : ""; }

// A value outside the named range is written as its number, so a report still carries something. A
// negative value also lands there, since the cast to size_t makes it huge.
std::string CurrencyName(Enums::CurrencyType type) {
  auto names = EnumNames(type);
  auto index = static_cast<size_t>(type);
  return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(type));
}

}  // namespace

int HintReward::softCurrencyRewardMultiplier() const {
  // A remote value below 1 would divide by zero or pay nothing for a watched video.
  return std::max(1, config ? config->softCurrencyMultiplayer : 5);
}
// The fallbacks used without a config repeat the defaults in HintRewardConfig (5, 2, 1 and 0.5).
// Change both together, or a popup without a config will pay differently from one with an
// untouched config.
int HintReward::hardCurrencyRewardMultiplier() const { return config ? config->hardCurrencyMultiplayer : 2; }
float HintReward::andchorMultoplier() const { return config ? config->anchorMultiplier : 1.0f; }
float HintReward::RewardShowTime() const { return config ? config->waitTime : 0.5f; }

// Any currency other than hard takes the soft multiple.
int HintReward::Multiplier() const {
  return CurrencyType == Enums::CurrencyType::hard ? hardCurrencyRewardMultiplier()
                                                   : softCurrencyRewardMultiplier();
}

// Gives the analytics reports the amount a video would pay, worked out the same way as in
// GetX2Reward, so the reported and paid figures agree.
std::string HintReward::Detail() const {
  int64_t multiplied = static_cast<int64_t>(Reward) * static_cast<int64_t>(Multiplier());
  return fmt::format("rewardByRv:{} currency:{}", engine::SaturatingCast<int>(multiplied),
                     CurrencyName(CurrencyType));
}

// The bag share is divided in whole numbers before rounding. A bag of 1234 with factor 1 and
// divisor 5 gives 1234 / 5 = 246, which rounds to 245. The divisor is held at 1 or more because
// this static method can be called with any value.
int HintReward::SoftRewardFromBag(int moneyBag, float anchorMultiplier, int divisor) {
  int anchor = engine::SaturatingCast<int>(anchorMultiplier * static_cast<float>(moneyBag));
  return NumbersExtended::RoundToNearest(anchor / std::max(1, divisor), 5);
}

// Settles Reward and CurrencyType before the first wait, so a press or a shelter change during the
// pop-in already pays the right amount.
engine::Task HintReward::SetUpReward(Hint rewarded) {
  TryAutoconfigure();
  hint = std::move(rewarded);
  CurrencyType = hint.CurrencyType;
  Reward = hint.Reward;
  RewardManager* values = RewardManager::Instance(world());
  // Only soft rewards can come from the money bag. Without a RewardManager the hint's own amount
  // stands.
  if (CurrencyType == Enums::CurrencyType::soft && GetRewardValueFromManger && values != nullptr) {
    // The divisor is the same multiple a video pays, so a watched video gives back roughly the
    // whole bag share: a bag of 1234 gives a base of 245, and 245 x 5 = 1225.
    Reward =
        SoftRewardFromBag(values->GetMoneyBagValue(), andchorMultoplier(), softCurrencyRewardMultiplier());
  }
  int multiplier = Multiplier();
  // Widened to 64 bits before multiplying, since the product can pass the range of int:
  // 1,000,000,000 x 5 would overflow, and is held at the largest int instead.
  int multiplied =
      engine::SaturatingCast<int>(static_cast<int64_t>(Reward) * static_cast<int64_t>(multiplier));
  std::string sign = CurrencySign(CurrencyType);
  if (engine::Label* label = ButtonMultiplierTextBox.Get()) label->SetText(fmt::format("x{}", multiplier));
  if (engine::Label* label = RewardTextBox.Get())
    label->SetText(RewardText + sign + MoneyFormatScript::MoneyFormat(Reward, 2));
  if (engine::Object* image = RewardImageSoft.Get())
    image->SetActive(CurrencyType == Enums::CurrencyType::soft);
  if (engine::Object* image = RewardImageHard.Get())
    image->SetActive(CurrencyType == Enums::CurrencyType::hard);
  if (engine::Label* label = MultipliedRewardTextBox.Get())
    label->SetText(MultipliedRewardText + sign + MoneyFormatScript::MoneyFormat(multiplied, 2));
  // Starts full, because the countdown runs from the current value down to the minimum.
  if (engine::Slider* slider = CountdownSlider.Get()) slider->SetValue(slider->maxValue);
  if (engine::Button* button = Button.Get()) {
    // Drops the listener of an earlier setup; otherwise one press would call PlayRV twice.
    if (pressed_) button->onClick.RemoveListener(pressed_);
    pressed_ = button->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { PlayRV(); });
  }

  // Set to zero before the tween so that the card grows from nothing. OutBack overshoots full size
  // a little before settling.
  transform().SetLocalScale(engine::Vec3(0.0f));
  co_await engine::Tween::ScaleTo(transform(), 1.0f, kPopSeconds).Eased(engine::Ease::OutBack);
  // The countdown waits while the camera shows something else.
  while (CameraManager* camera = CameraManager::Instance(world())) {
    // Checked every half second. The manager is looked up again after each wait, and if there is
    // none the loop ends and the countdown starts without it.
    if (camera->isFocused()) break;
    co_await NumbersExtended::AsyncWait(world(), 0.5f);
  }
  // This returns once the countdown has started, not when it ends, so the video is reported as
  // available while the player can still choose it.
  co_await AnimateCountdownSlider();
  AnalyticsRvAvailable();
}

engine::Task HintReward::AnimateCountdownSlider() {
  engine::Slider* slider = CountdownSlider.Get();
  // Without a visible countdown only the video or a shelter change pays; once paid, none runs.
  if (slider == nullptr || !slider->object().activeInHierarchy() || RewardIsCollected) co_return;
  // The tween can outlast the slider or the popup, so its callbacks hold handles rather than raw
  // pointers.
  engine::Handle<engine::Slider> held(slider);
  engine::Handle<HintReward> self(this);
  // Kept in a member so that RV_Result can finish the countdown early.
  CountdownTween = engine::Tween::Float(
                       *slider, [held] { return held ? held->value() : 0.0f; },
                       [held](float value) {
                         if (held) held->SetValue(value);
                       },
                       slider->minValue, RewardShowTime())
                       .Eased(engine::Ease::Linear)
                       .OnComplete([self] {
                         if (self) self->GetReward();
                       });
  co_return;
}

// Pays the base amount. The flag is set before paying, so a second call, such as the countdown
// ending after a shelter change has paid, does nothing. The scene listener stays connected until
// OnDestroyed; a signal arriving before then stops at the same flag.
void HintReward::GetReward() {
  if (RewardIsCollected) return;
  RewardIsCollected = true;
  if (engine::Button* button = Button.Get()) button->interactable = false;
  Pay(Reward, "Reward");
  Shrink();
}

// Pays the multiple instead of the base amount, not on top of it: a Reward of 245 with multiple 5
// pays 1225 in one go.
void HintReward::GetX2Reward() {
  if (RewardIsCollected) return;
  RewardIsCollected = true;
  if (engine::Button* button = Button.Get()) button->interactable = false;
  Pay(engine::SaturatingCast<int>(static_cast<int64_t>(Reward) * static_cast<int64_t>(Multiplier())), "RV");
  ForgetSceneChange();
  Shrink();
}

// Callers set RewardIsCollected first; nothing here guards against paying twice. The category
// tells the two ways apart in the reports: "Reward" for the base amount and "RV" for the video.
void HintReward::Pay(int amount, const std::string& category) {
  if (CurrencyType == Enums::CurrencyType::soft) {
    if (MoneyManager* money = MoneyManager::BaseInstance(world())) money->Add(amount, MoneySourceType::Other);
    if (_analyticsFeature != nullptr) _analyticsFeature->DetectMoneyIncome(category, "HintReward", "-", 0);
  } else if (CurrencyType == Enums::CurrencyType::hard) {
    if (CurrencyManager* gems = CurrencyManager::BaseInstance(world())) gems->Add(amount, "Hint Reward");
    if (_analyticsFeature != nullptr) _analyticsFeature->DetectCurrencyIncome(category, "HintReward", "-", 0);
  }
}

void HintReward::Shrink() {
  // Once shrunk away the card is destroyed rather than left invisible under its parent: every
  // finished hint and every incident put right makes a new one, and kept they would pile up for
  // as long as the game is played.
  engine::Handle<engine::Object> card(&object());
  // The world is captured beside the card's handle, because the popup itself may be gone when the
  // tween completes.
  engine::World* owner = &world();
  engine::Tween::ScaleTo(transform(), 0.0f, kPopSeconds)
      .Eased(engine::Ease::InBack)
      .OnComplete([owner, card] {
        if (card) owner->Destroy(*card);
      });
}

void HintReward::PlayRV() {
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("HinRewardController", "HintReward RV", "auto", "auto");
  AnalyticsRvClicked();
  if (_adsFeature == nullptr) {
    // Without an ads feature the press counts as a failed video: nothing is paid here, and the
    // countdown still pays the base reward.
    RV_Result(false);
    return;
  }
  // The video's callback may come after the popup has been destroyed, and the handle then turns it
  // into a no-op.
  engine::Handle<HintReward> self(this);
  _adsFeature->PlayRewardedVideo(
      [self](bool success) {
        if (self) self->RV_Result(success);
      },
      hint.Name);
}

// A failed video leaves the reward uncollected and the countdown running, so the base amount is
// still paid when it ends.
void HintReward::RV_Result(bool success) {
  if (success) {
    // Paid first, so that the countdown's end, reached at once here, finds the reward collected.
    GetX2Reward();
    // Inactive when no countdown was started, for example when the video was watched while the
    // camera was still away.
    if (CountdownTween.IsActive()) CountdownTween.Complete();
  }
  AnalyticsRvResult(success);
}

// The three video reports share one condition: both features are present and a video is available
// at the moment of reporting.
void HintReward::AnalyticsRvAvailable() {
  if (_analyticsFeature == nullptr || _adsFeature == nullptr || !_adsFeature->IsRvAvailable()) return;
  _analyticsFeature->LogRvAvailable("HintReward", hint.Name, Detail());
}

void HintReward::AnalyticsRvClicked() {
  if (_analyticsFeature == nullptr || _adsFeature == nullptr || !_adsFeature->IsRvAvailable()) return;
  _analyticsFeature->LogRvClicked("HintReward", hint.Name, Detail());
}

void HintReward::AnalyticsRvResult(bool success) {
  if (_analyticsFeature == nullptr || _adsFeature == nullptr || !_adsFeature->IsRvAvailable()) return;
  if (success) {
    _analyticsFeature->LogRvWatched("HintReward", hint.Name, Detail());
  } else {
    _analyticsFeature->LogRvFailed("HintReward", hint.Name, Detail());
  }
}

// Calling this again moves the subscription instead of adding one. The old connection must go
// before _sceneFeature is replaced, as it can only be removed from the signal it was made on.
void HintReward::CollectBeforeSceneChange(SceneFeature& scene) {
  ForgetSceneChange();
  _sceneFeature = &scene;
  engine::Handle<HintReward> self(this);
  sceneChange_ = scene.BeforeSceneLoaded.AddOwned(engine::Handle<engine::Thing>(this), [self] {
    if (self) self->GetReward();
  });
}

// The connection is cleared after removal, so repeated calls do nothing. Both tests are needed,
// since the service can be set with no subscription made yet.
void HintReward::ForgetSceneChange() {
  if (_sceneFeature != nullptr && sceneChange_) _sceneFeature->BeforeSceneLoaded.Remove(sceneChange_);
  sceneChange_ = {};
}

void HintReward::OnDestroyed() { ForgetSceneChange(); }

// The collected flag, the countdown tween and the hint are running state and are left out of the
// description.
void HintReward::Describe(engine::Schema<HintReward>& reward) {
  reward.Base<BaseController<HintRewardConfig>>()
      .Field("RewardTextBox", &HintReward::RewardTextBox)
      .Field("MultipliedRewardTextBox", &HintReward::MultipliedRewardTextBox)
      .Field("ButtonMultiplierTextBox", &HintReward::ButtonMultiplierTextBox)
      .Field("RewardText", &HintReward::RewardText)
      .Field("MultipliedRewardText", &HintReward::MultipliedRewardText)
      .Field("RewardImageSoft", &HintReward::RewardImageSoft)
      .Field("RewardImageHard", &HintReward::RewardImageHard)
      .Field("CountdownSlider", &HintReward::CountdownSlider)
      .Field("Button", &HintReward::Button)
      .Field("GetRewardValueFromManger", &HintReward::GetRewardValueFromManger)
      .Field("CurrencyType", &HintReward::CurrencyType)
      .Field("Reward", &HintReward::Reward)
      .Operation("GetReward", &HintReward::GetReward)
      .Operation("GetX2Reward", &HintReward::GetX2Reward)
      .Operation("PlayRV", &HintReward::PlayRV)
      .Operation("RV_Result", &HintReward::RV_Result)
      .Operation("AnimateCountdownSlider", &HintReward::AnimateCountdownSlider)
      .Service(&HintReward::_sceneFeature)
      .Service(&HintReward::_adsFeature)
      .Service(&HintReward::_analyticsFeature);
}

}  // namespace game
