#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/analytics/IRvAnalytics.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/meta/offline_income/OfflineIncomeModel.h"

namespace game {

class AnalyticsFeature;
class CurrenciesFeature;
class ISaveFeature;
class OfflineIncomeFeature;
class RewardsValueFeature;

/// The offline-income popup: how long the player was away (against the two-hour cap), the
/// income, and two ways to take it: free, or with a bonus for a few gems. It pays once.
class OfflineIncomeController : public BasePopupController<OfflineIncomeModel>, public IRvAnalytics {
 public:
  static constexpr int BaseIncomePerMinute = 10;

  engine::Handle<engine::Label> IncomeMainText;
  engine::Handle<engine::Label> IncomeByGemsText;
  engine::Handle<engine::Label> TimeText;
  engine::Handle<engine::Button> GetMainButton;
  engine::Handle<engine::Button> GetByGemsButton;
  engine::Handle<engine::Slider> TimeSlider;

  void TryToClaim();
  void TryToBuy();
  void ClaimOfflineIncome(bool gems);
  void AddSceneIncome(int income);
  int offlineIncome() const { return offlineIncome_; }
  /// The income with the gems' bonus.
  int IncomeWithGems() const;

  void AnalyticsRvAvailable() override;
  void AnalyticsRvClicked() override;
  void AnalyticsRvResult(bool result) override;

  static void Describe(engine::Schema<OfflineIncomeController>& popup);

 protected:
  void OnInitialize() override;

 private:
  bool HasMomentToClaim() const;

  ISaveFeature* _saveFeature = nullptr;
  OfflineIncomeFeature* _offlineIncomeFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  RewardsValueFeature* _rewardsValueFeature = nullptr;
  CurrenciesFeature* _currenciesFeature = nullptr;
  int offlineIncome_ = 0;
  int sceneIncome_ = 0;
  bool claimed_ = false;
};

}  // namespace game
