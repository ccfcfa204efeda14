#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/analytics/IRvAnalytics.h"
#include "game/economy/hints/Hint.h"
#include "game/economy/hints/HintRewardConfig.h"
#include "game/framework/core/BaseController.h"

namespace game {

class AdsFeature;
class AnalyticsFeature;
class SceneFeature;

/// The popup that pays a finished hint's reward. It shows the reward, waits until the camera
/// is back on the player, counts down and pays; a rewarded video watched first pays a multiple
/// instead. It pays once, whatever comes first: the countdown, the video, or leaving the shelter.
class HintReward : public BaseController<HintRewardConfig>, public IRvAnalytics {
 public:
  engine::Handle<engine::Label> RewardTextBox;
  engine::Handle<engine::Label> MultipliedRewardTextBox;
  engine::Handle<engine::Label> ButtonMultiplierTextBox;
  std::string RewardText = "Reward: ";
  std::string MultipliedRewardText;
  engine::Handle<engine::Object> RewardImageSoft;
  engine::Handle<engine::Object> RewardImageHard;
  engine::Handle<engine::Slider> CountdownSlider;
  engine::Handle<engine::Button> Button;
  /// A soft reward is taken from the reward values instead of the hint.
  bool GetRewardValueFromManger = false;

  Enums::CurrencyType CurrencyType = Enums::CurrencyType::soft;
  int Reward = 0;
  engine::TweenHandle CountdownTween;
  bool RewardIsCollected = false;
  Hint hint;

  int softCurrencyRewardMultiplier() const;
  int hardCurrencyRewardMultiplier() const;
  float andchorMultoplier() const;
  float RewardShowTime() const;
  /// The video's multiple of this reward's currency.
  int Multiplier() const;

  /// A soft reward from the money bag: the bag times the anchor factor, whole, divided by the
  /// video's multiple and rounded to a multiple of 5.
  static int SoftRewardFromBag(int moneyBag, float anchorMultiplier, int divisor);

  engine::Task SetUpReward(Hint rewarded);
  void GetReward();
  void GetX2Reward();
  void PlayRV();
  void RV_Result(bool success);
  engine::Task AnimateCountdownSlider();

  void AnalyticsRvAvailable() override;
  void AnalyticsRvClicked() override;
  void AnalyticsRvResult(bool success) override;

  /// Pays the base reward just before a shelter change, unless paid by then.
  void CollectBeforeSceneChange(SceneFeature& scene);

  void OnDestroyed() override;

  static void Describe(engine::Schema<HintReward>& reward);

 private:
  /// Pays `amount` of the reward's currency and reports it under `category`.
  void Pay(int amount, const std::string& category);
  void Shrink();
  std::string Detail() const;
  void ForgetSceneChange();

  SceneFeature* _sceneFeature = nullptr;
  AdsFeature* _adsFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  engine::Connection sceneChange_;
  engine::Connection pressed_;
};

}  // namespace game
