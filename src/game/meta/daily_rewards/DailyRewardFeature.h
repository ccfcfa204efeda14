#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Clock.h"
#include "game/economy/rewards/IDailyBonus.h"
#include "game/framework/core/BaseFeature.h"

namespace engine {
class Assets;
}

namespace game {

class AnalyticsFeature;
class ISaveFeature;
class RuntimeUIFeature;
class TimerFeature;

/// The daily rewards' check at each shelter start: on the next calendar day it opens the
/// daily-reward popup to offer the next day's pad; after two missed days it starts the
/// calendar over. The calendar is per shelter and follows the local date.
class DailyRewardFeature : public BaseFeature<>, public IDailyBonus {
 public:
  static constexpr std::string_view LastClaimDayKey = "LastClaimDay";
  static constexpr std::string_view LastClaimMonthKey = "LastClaimMonth";
  static constexpr std::string_view ModelPath = "DailyRewards";
  static constexpr std::string_view PopupPath = "DailyRewards_popup";

  void CheckDailyBonus() override;
  /// Stores today's day and month as the calendar's last change.
  void SetActivatesToday();

  /// Whole days from the latest date with that day and month, not after `localNow`, to
  /// `localNow`; none when the day and month name no date.
  static std::optional<int> DaysSince(int day, int month, engine::Ticks localNow);
  /// The day of the month and the month of a local moment.
  static std::pair<int, int> DayAndMonth(engine::Ticks localNow);

  static void Describe(engine::Schema<DailyRewardFeature>& feature);

 private:
  ISaveFeature* _saveFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  engine::Assets* _assets = nullptr;
};

}  // namespace game
