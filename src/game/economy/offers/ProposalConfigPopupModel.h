#pragma once

#include <string>

#include "engine/core/Maths.h"
#include "engine/scene/EventList.h"
#include "game/economy/analytics/AnalyticsEnums.h"
#include "game/framework/popups/BasePopupModel.h"

namespace game {

class AnalyticsFeature;

/// What the proposal popup shows: the texts, price and spree of an offer in popup form, with
/// the same duration rule and analytics fields as the banner's offers.
class ProposalConfigPopupModel : public BasePopupModel {
 public:
  TransactionCategory Category = TransactionCategory::Boost;
  TransactionSourceType SourceType = TransactionSourceType::Optional;
  std::string Source;
  std::string CurencySpendArea = "Corridor";
  int SourceLevel = 0;
  bool AutoSendRVAvailable = false;
  std::string Location;
  std::string RVAnalyticsArea = "Corridor";
  std::string RV_Details;
  std::string icon;
  engine::Vec2 IconScale{1, 1};
  std::string HeaderText;
  std::string DescriptionText;
  std::string AdditionalDescriptionText;
  bool WithTimer = false;
  int TimerDuration = 60;
  std::string SpreeHeaderText;
  bool CanSpree = false;
  float SpreeAppearDelay = 2;
  int TimerIncreasePerSpree = 60;
  float SpreeReductionFactor = 0.16f;
  int minBonus = 10;
  int SpreeLevel = 0;
  int CurrencyCost = 3;
  engine::EventList<> onRewardedVideoWatched;
  engine::EventList<> onRewardedVideoFailed;
  engine::EventList<> onBuy;
  engine::EventList<> onBannerClosed;
  AnalyticsFeature* _analyticsFeature = nullptr;

  bool CanUseSpree() const { return CanSpree && SpreeLevel > 0; }
  void IncreaseSpree() {
    if (CanSpree) ++SpreeLevel;
  }
  void ClearSpree() { SpreeLevel = 0; }
  int CalculateSpreeDuration(int level) const;
  int CalculateCurrentDuration() const { return CalculateSpreeDuration(SpreeLevel); }
  int CalculatePreviousDuration() const { return CalculateSpreeDuration(SpreeLevel - 1); }
  static std::string TimerToString(int seconds);
  std::string locationDetailed() const;
  void SetTimerDescription(int value) {
    WithTimer = true;
    TimerDuration = value;
  }
  void SetMoneyDescription(int amount);
  void SetDescription(std::string text) { DescriptionText = std::move(text); }
  /// Reports a gem spend with the model's own fields, the source as it stands.
  void SendAnalytics();

  ProposalConfigPopupModel() { priority = UI_Priority::Middle; }
  static void Describe(engine::Schema<ProposalConfigPopupModel>& model);
};

}  // namespace game
