#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/analytics/IRvAnalytics.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/meta/level_rewards/LevelUpModels.h"

namespace game {

class AdsFeature;
class AnalyticsFeature;
class CurrenciesFeature;
class LevelFeature;

/// The level-up popup: the new level, cards of what it opens and cards of its rewards, claimed
/// once: as they stand, or doubled by a video or for gems. Leaving the game with it open and
/// unclaimed claims them as they stand. While it is up, the level bar shows its level, so the
/// two agree even when a second level-up already waits behind it.
class LevelUpPopupController : public BasePopupController<LevelUpRewardsPopupModel>, public IRvAnalytics {
 public:
  engine::Handle<engine::Label> LevelText;
  engine::Handle<engine::Button> X2ByGem_Button;
  engine::Handle<engine::Label> X2ByGem_Text;
  engine::Handle<engine::Button> X2_Button;
  engine::Handle<engine::Button> ClaimButton;
  engine::Handle<engine::Transform> nowAvailableCardContainer;
  engine::Handle<engine::Transform> revardsCardsContainer;
  engine::Handle<engine::Object> unlockCardTemplate;
  engine::Handle<engine::Object> rewardCardTemplate;
  float CardScaleTime = 0.2f;
  float DelayBetweenCards = 0.08f;

  void ClaimX1();
  void ApplyUpgradeAutomatically() { ClaimX1(); }
  void ClaimX2();
  void ClaimX2ByGem();
  void ApplyRewards(bool multiplied);
  void DetectRV(bool result);
  void DetectQuit();
  bool claimed() const { return claimed_; }
  const std::string& analyticsReward() const { return _analyticsReward; }

  void AnalyticsRvAvailable() override;
  void AnalyticsRvClicked() override;
  void AnalyticsRvResult(bool result) override;

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<LevelUpPopupController>& popup);

 protected:
  void OnInitialize() override;
  void ConfigureHide() override;

 private:
  void _analyticsRVAvailable();
  /// Lets the level bar show the star level as it is again, once.
  void ReleaseLevelBar();
  void PauseOrQuit();
  std::string Detail() const { return "reward:" + _analyticsReward; }

  AdsFeature* _ads = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;
  CurrenciesFeature* _currenciesFeature = nullptr;
  std::string _analyticsReward;
  bool _isRvStarted = false;
  bool _isQuited = false;
  bool claimed_ = false;
  bool holdsLevelBar_ = false;
};

}  // namespace game
