#pragma once

#include <string>

#include "game/economy/analytics/AnalyticsEnums.h"
#include "game/kit/timed/ITimedOffer.h"

namespace game {

/// One offer of the offer banner as authored: its texts, gem price, the timed bonus it grants
/// and the "spree" that brings a timed offer back, longer each time the player keeps taking
/// it. `SpreeLevel` is run-time state kept in the asset itself: every offer that points at
/// the same asset shares it, and nothing saves it.
class BannerConfig : public ITimedOffer {
 public:
  TransactionCategory Category = TransactionCategory::Boost;
  TransactionSourceType SourceType = TransactionSourceType::Optional;
  std::string Source;
  std::string Area = "Corridor";
  int SourceLevel = 0;
  bool AutoSendRVAvailable = false;
  std::string Location;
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
  bool DisableOnClose = true;
  bool BuyButtonRedirectToShops = false;
  int CurrencyCost = 3;

  /// Whole seconds of the bonus at a spree level: the base duration plus a shrinking extra
  /// per level (never below `minBonus`), rounded down to a multiple of 5.
  int CalculateSpreeDuration(int level) const {
    return SpreeDuration(TimerDuration, TimerIncreasePerSpree, SpreeReductionFactor, minBonus, level);
  }
  /// The same rule for any offer's numbers.
  static int SpreeDuration(int timerDuration, int increasePerSpree, float reductionFactor, int minBonus,
                           int level);
  bool SpreeUse() const { return CanSpree && SpreeLevel > 0; }

  float CalculateCurrentDuration() const override {
    return static_cast<float>(CalculateSpreeDuration(SpreeLevel));
  }
  float BaseTimerDuration() const override { return static_cast<float>(TimerDuration); }

  /// "{0} min" for whole minutes, otherwise "{0} m {1:00} s".
  static std::string TimerToString(int seconds);

  static void Describe(engine::Schema<BannerConfig>& config);
};

}  // namespace game
