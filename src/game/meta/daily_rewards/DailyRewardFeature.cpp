/*
 * Decides from the last stored day and month whether the daily-reward popup opens, and in which
 * mode. CheckDailyBonus reads the two numbers from the shelter's save file, DaysSince turns them
 * into an age in whole days, and that age picks the mode or leaves the popup shut. No year is
 * stored, so DaysSince has to find the year itself. The date helpers are static and work on local
 * ticks, and DailyRewardManager uses them too.
 */
#include "game/meta/daily_rewards/DailyRewardFeature.h"

#include <date/date.h>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/meta/daily_rewards/DailyRewardModels.h"

namespace game {
namespace {

constexpr SaveFileVariant kShelterFile = SaveFileVariant::FlopHouseSpecific;

// Division rounds toward zero, so a moment before the epoch that isn't exactly midnight needs one
// day less: one tick before it gives 0 - 1 = -1, the day before.
date::sys_days DayOf(engine::Ticks moment) {
  return date::sys_days(date::days((moment - engine::kUnixEpochTicks) / engine::kTicksPerDay -
                                   ((moment - engine::kUnixEpochTicks) % engine::kTicksPerDay < 0 ? 1 : 0)));
}

}  // namespace

std::optional<int> DailyRewardFeature::DaysSince(int day, int month, engine::Ticks localNow) {
  // Checked before the casts to unsigned, where a negative number would turn into a large one.
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const date::month_day md{date::month(static_cast<unsigned>(month)), date::day(static_cast<unsigned>(day))};
  if (!md.ok()) return std::nullopt;
  const date::sys_days today = DayOf(localNow);
  const date::year thisYear = date::year_month_day(today).year();
  // The latest such date not after today: this year's, or an earlier year's (29 February
  // looks back to the last leap year).
  for (date::year year = thisYear; year >= thisYear - date::years(8); --year) {
    const date::year_month_day candidate{year, md.month(), md.day()};
    if (!candidate.ok()) continue;
    const date::sys_days then{candidate};
    // On 1 January with 31/12 stored, this year's 31 December lies ahead, so last year's is taken
    // and the result is 1.
    if (then > today) continue;
    const engine::Ticks midnight =
        (then.time_since_epoch().count() * engine::kTicksPerDay) + engine::kUnixEpochTicks;
    return static_cast<int>((localNow - midnight) / engine::kTicksPerDay);
  }
  return std::nullopt;
}

std::pair<int, int> DailyRewardFeature::DayAndMonth(engine::Ticks localNow) {
  const date::year_month_day ymd{DayOf(localNow)};
  return {static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(static_cast<unsigned>(ymd.month()))};
}

void DailyRewardFeature::SetActivatesToday() {
  if (_saveFeature == nullptr || _timerFeature == nullptr) return;
  const date::year_month_day today{DayOf(_timerFeature->LocalNow())};
  _saveFeature->Save(static_cast<int>(static_cast<unsigned>(today.day())), LastClaimDayKey, kShelterFile);
  _saveFeature->Save(static_cast<int>(static_cast<unsigned>(today.month())), LastClaimMonthKey, kShelterFile);
}

void DailyRewardFeature::CheckDailyBonus() {
  if (_saveFeature == nullptr || _timerFeature == nullptr) return;
  // Unless both keys are there, today is only stored and no popup opens; the first offer can come
  // on the next day.
  if (!_saveFeature->IsKeyPresent(LastClaimDayKey, kShelterFile) ||
      !_saveFeature->IsKeyPresent(LastClaimMonthKey, kShelterFile)) {
    SetActivatesToday();
    return;
  }
  auto model = _assets != nullptr ? _assets->Load<DailyRewardsPopupModel>(ModelPath) : nullptr;
  const int day = _saveFeature->Load<int>(LastClaimDayKey, 0, kShelterFile);
  const int month = _saveFeature->Load<int>(LastClaimMonthKey, 0, kShelterFile);
  std::optional<int> days = DaysSince(day, month, _timerFeature->LocalNow());
  if (!days) {
    // A stored day and month that name no date are read as the calendar's first sight.
    engine::Log::Warning(
        "[DailyRewardFeature] The last change {}/{} names no date; the calendar starts today", day, month);
    SetActivatesToday();
    return;
  }
  // With the 10th stored, the 11th gives 1 and unlocks, the 12th gives 2 and does nothing, and
  // from the 13th on the calendar starts over.
  if (*days != 1 && *days < 3) return;  // Already handled today, or one missed day: nothing.
  if (!model || _runtimeUIFeature == nullptr) return;
  model->dailyRewardInitType =
      *days >= 3 ? DailyRewardInitType::ResetProgress : DailyRewardInitType::UnlockNextReward;
  if (_analyticsFeature != nullptr) _analyticsFeature->ActivatePopUp_Auto("DailyReward");
  _runtimeUIFeature->ShowPopUp(std::string(PopupPath), model);
}

void DailyRewardFeature::Describe(engine::Schema<DailyRewardFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&DailyRewardFeature::_saveFeature)
      .Service(&DailyRewardFeature::_runtimeUIFeature)
      .Service(&DailyRewardFeature::_analyticsFeature)
      .Service(&DailyRewardFeature::_timerFeature)
      .Service(&DailyRewardFeature::_assets);
}

}  // namespace game
