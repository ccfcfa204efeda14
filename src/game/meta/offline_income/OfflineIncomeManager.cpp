/*
 * Measures how long the player was away from a stored exit time and turns that into income for the
 * scene to show and pay. Pausing or quitting stores the moment through SaveExitTime;
 * CalculateOfflineIncome reads it back, sizes the income and invokes the show lists;
 * ClaimOfflineIncome deletes the key and pays what was calculated. Storing and calculating do
 * nothing until EnableOfflineIncome has run or the flag was set as a field. The stored key marks
 * an absence that is still open: while it exists SaveExitTime keeps it, and without it there is
 * nothing to calculate or claim.
 */
#include "game/meta/offline_income/OfflineIncomeManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/meta/offline_income/OfflineIncomeFeature.h"
#include "game/meta/offline_income/RoundTripTime.h"

namespace game {
namespace {

// Each load, save, key check and delete below uses this file and key together, so changing either
// one hides exit times that are already stored.
constexpr SaveFileVariant kShelterFile = SaveFileVariant::FlopHouseSpecific;
constexpr std::string_view kKey = OfflineIncomeFeature::LastExitTimeKey;
constexpr engine::Ticks kTicksPerMinute = 60 * engine::kTicksPerSecond;

}  // namespace

// The lookup happens once. If no manager is found here the handle stays empty, and
// CalculateOfflineIncome falls back to a money bag of 10.
void OfflineIncomeManager::OnCreated() {
  if (RewardManager* manager = RewardManager::Instance(world())) rewardManager_ = manager;
}

// Takes the time from the timer feature first, then the world's clock, then the system clock.
// Offset follows the same order, so a moment and its local offset come from one source.
engine::Ticks OfflineIncomeManager::UtcNow() const {
  if (_timerFeature != nullptr) return _timerFeature->UtcNow();
  const engine::World& here = world();
  return here.clock ? here.clock->UtcNow() : engine::SystemClock().UtcNow();
}

// Local time minus UTC, so it is positive where local clocks run ahead. It is added when the exit
// time is written and subtracted when a text without a zone is read.
engine::Ticks OfflineIncomeManager::Offset() const {
  if (_timerFeature != nullptr) return _timerFeature->LocalNow() - _timerFeature->UtcNow();
  const engine::World& here = world();
  const engine::Ticks utc = UtcNow();
  return here.clock ? here.clock->LocalOffset(utc) : engine::SystemClock().LocalOffset(utc);
}

void OfflineIncomeManager::OnApplicationPause(bool paused) {
  if (paused) SaveExitTime();
}

void OfflineIncomeManager::OnApplicationQuit() { SaveExitTime(); }

void OfflineIncomeManager::EnableOfflineIncome() {
  offlineIncomeEnabled = true;
  engine::Log::Info("Offline income has been enabled.");
}

void OfflineIncomeManager::SetIncomeMultiplier(float multiplier) {
  incomeMultiplier = multiplier;
  engine::Log::Info("Income multiplier set to: {}", multiplier);
}

// Adds to the running total and does not replace it: calls with 5 and then 10 leave 15. The sum
// saturates, so it cannot wrap round to a negative income.
void OfflineIncomeManager::AddSceneIncome(int income) {
  sceneIncome_ = engine::SaturatingAdd32(sceneIncome_, income);
  engine::Log::Info("Scene income set to: {}", sceneIncome_);
}

// Callers must have checked _saveFeature. The clock is read once, so the saved text and
// lastExitTime_ describe the same moment.
void OfflineIncomeManager::Store() {
  const engine::Ticks now = UtcNow();
  const std::string text = RoundTripTime::FormatLocal(now, Offset());
  _saveFeature->Save(text, kKey, kShelterFile);
  lastExitTime_ = now;
  engine::Log::Info("Exit time saved: {}", text);
}

// The first exit of an absence wins. A pause at 12:00 followed by a quit at 12:05 keeps 12:00,
// because the key is already there; a new moment is accepted only once the key has been deleted.
void OfflineIncomeManager::SaveExitTime() {
  if (!offlineIncomeEnabled || _saveFeature == nullptr || _saveFeature->IsKeyPresent(kKey, kShelterFile))
    return;
  Store();
}

void OfflineIncomeManager::ResaveExitTime() {
  if (offlineIncomeEnabled && _saveFeature != nullptr) Store();
}

// Works out the income without paying it or deleting a readable key, so it can run again before
// the claim. Being disabled, having no key or having an unreadable text ends the call without
// invoking any event list.
void OfflineIncomeManager::CalculateOfflineIncome() {
  if (!offlineIncomeEnabled) {
    engine::Log::Info("[CalculateOfflineIncome] Offline income is disabled. Exiting method.");
    return;
  }
  engine::Log::Info("[CalculateOfflineIncome] Scene income updated.");
  if (_saveFeature == nullptr || !_saveFeature->IsKeyPresent(kKey, kShelterFile)) {
    engine::Log::Info("[CalculateOfflineIncome] No previous exit time found in SaveFeature. Exiting method.");
    return;
  }
  const std::string text = _saveFeature->Load(kKey, "", kShelterFile);
  const std::optional<engine::Ticks> stored = RoundTripTime::ParseLenient(text, Offset());
  if (!stored) {
    engine::Log::Error(
        "[CalculateOfflineIncome] Failed to parse last exit time: {}. Deleting corrupted data.", text);
    // Without this delete the bad text would keep the key present, and SaveExitTime would never
    // store a fresh moment over it.
    _saveFeature->DeleteKey(kKey, kShelterFile);
    return;
  }
  lastExitTime_ = *stored;
  // The division is done in double, so part minutes count. If the clock was set back the result is
  // negative and falls into the too-short branch below.
  const double away = static_cast<double>(UtcNow() - *stored) / static_cast<double>(kTicksPerMinute);
  if (away < minTimeForIncome) {
    engine::Log::Info(
        "[CalculateOfflineIncome] Player was away for less than {} minutes. No offline income calculated.",
        minTimeForIncome);
    OnNotShowingPanel.Invoke();
    return;
  }
  // Time beyond the cap earns nothing: 300 minutes away with a cap of 120 counts as 120.
  const float minutes = std::min(maxOfflineTime, static_cast<float>(away));
  if (IsRewardByRewardManager) {
    RewardManager* manager = rewardManager_.Get();
    const float bag = manager != nullptr ? static_cast<float>(manager->GetMoneyBagValue()) : 10.0f;
    // The coefficient is per hour, hence the division by 60. With coefficient 1, a bag of 10 and
    // 120 minutes this gives 1 * 10 * 2 = 20.
    offlineIncome_ = engine::SaturatingCast<int>(RewardPerHourCoefficient * bag * (minutes / 60.0f));
    engine::Log::Info(
        "CalculatedReward in OfflineIncome: {}. MoneyBagValue: {} Multiplier: {} time: {} hours.",
        offlineIncome_, bag, RewardPerHourCoefficient, minutes / 60.0f);
  } else {
    // With a base of 10 and scene income of 5 the rate is 15 a minute, and 7.5 minutes give 112.5,
    // which rounds to the even 112. RewardPerHourCoefficient plays no part here.
    const int perMinute = engine::SaturatingAdd32(baseIncomePerMinute, sceneIncome_);
    offlineIncome_ =
        engine::SaturatingCast<int>(engine::RoundHalfToEven(minutes * static_cast<double>(perMinute)));
    engine::Log::Info("CalculatedReward Income calculated using base method: {}", offlineIncome_);
  }
  // offlineIncome_ is set before the lists are invoked, so a listener that reads it or claims at
  // once gets the new amount.
  OnShowIncome.Invoke(offlineIncome_);
  OnShowMinutes.Invoke(minutes);
  engine::Log::Info("Showing offline income UI: {}, time: {}", offlineIncome_, minutes);
}

// Starts from lastExitTime_ in memory and not from the save, and uses the per-minute rate whatever
// IsRewardByRewardManager says. It leaves offlineIncome_ alone, so it cannot change what a claim
// pays.
void OfflineIncomeManager::CalculateOfflineIncomeTestVersion() {
  if (!offlineIncomeEnabled) {
    engine::Log::Info("Offline income is not enabled.");
    return;
  }
  if (!lastExitTime_) {
    engine::Log::Info("No previous exit time found.");
    return;
  }
  const double away = static_cast<double>(UtcNow() - *lastExitTime_) / static_cast<double>(kTicksPerMinute);
  if (away < minTimeForIncome) {
    engine::Log::Info("Player was away for less than the minimum required time.");
    return;
  }
  const double minutes = std::min(static_cast<double>(maxOfflineTime), away);
  const int income = engine::SaturatingCast<int>(
      engine::RoundHalfToEven(minutes * engine::SaturatingAdd32(baseIncomePerMinute, sceneIncome_)));
  engine::Log::Info("Offline income: {} (away for {} minutes)", income, minutes);
}

// Pays the amount from the last CalculateOfflineIncome, which therefore has to come first:
// offlineIncome_ starts at 0.
void OfflineIncomeManager::ClaimOfflineIncome() {
  if (_saveFeature == nullptr || !_saveFeature->IsKeyPresent(kKey, kShelterFile)) {
    engine::Log::Info("No offline income to claim.");
    return;
  }
  // The key goes first: a second claim of the same absence finds nothing to pay.
  _saveFeature->DeleteKey(kKey, kShelterFile);
  // The multiplier is applied only here, so the amount shown earlier is the plain one: 20 shown
  // with a multiplier of 2 pays 40.
  OnClaimIncome.Invoke(engine::SaturatingCast<int>(incomeMultiplier * static_cast<float>(offlineIncome_)));
  // A multiplier of exactly 2 is what labels the income as "Gems"; any other value is reported as
  // "Reward".
  if (_analyticsFeature != nullptr)
    _analyticsFeature->DetectMoneyIncome(incomeMultiplier == 2 ? "Gems" : "Reward", "OfflineIncome", "-", 0);
  engine::Log::Info("Offline income claimed. Exit time reset.");
}

// Moves the stored exit into the past, so a positive number lengthens the absence: 12:00 with 30
// minutes becomes 11:30. Only the save changes; lastExitTime_ follows at the next
// CalculateOfflineIncome.
void OfflineIncomeManager::AddMinutesToLastExitTime(int minutes) {
  if (_saveFeature == nullptr || !_saveFeature->IsKeyPresent(kKey, kShelterFile)) {
    engine::Log::Error("PassiveIncomeManager: No LastExitTime found to modify.");
    return;
  }
  const std::string text = _saveFeature->Load(kKey, "", kShelterFile);
  const std::optional<engine::Ticks> stored = RoundTripTime::ParseLenient(text, Offset());
  if (!stored) {
    engine::Log::Error("Failed to parse last exit time: {}", text);
    return;
  }
  const std::string moved =
      RoundTripTime::FormatLocal(*stored - static_cast<engine::Ticks>(minutes) * kTicksPerMinute, Offset());
  _saveFeature->Save(moved, kKey, kShelterFile);
  engine::Log::Info("PassiveIncomeManager: lastExitTime updated to {}", moved);
}

// The three services start as null pointers and are not assigned by any method here, which is why
// the methods test them before use.
void OfflineIncomeManager::Describe(engine::Schema<OfflineIncomeManager>& manager) {
  manager.Base<engine::Component>()
      .Field("baseIncomePerMinute", &OfflineIncomeManager::baseIncomePerMinute)
      .Field("maxOfflineTime", &OfflineIncomeManager::maxOfflineTime)
      .Field("incomeMultiplier", &OfflineIncomeManager::incomeMultiplier)
      .Field("offlineIncomeEnabled", &OfflineIncomeManager::offlineIncomeEnabled)
      .Field("minTimeForIncome", &OfflineIncomeManager::minTimeForIncome)
      .Field("IsRewardByRewardManager", &OfflineIncomeManager::IsRewardByRewardManager)
      .Field("RewardPerHourCoefficient", &OfflineIncomeManager::RewardPerHourCoefficient)
      .Field("OnNotShowingPanel", &OfflineIncomeManager::OnNotShowingPanel)
      .Field("OnShowIncome", &OfflineIncomeManager::OnShowIncome)
      .Field("OnShowMinutes", &OfflineIncomeManager::OnShowMinutes)
      .Field("OnClaimIncome", &OfflineIncomeManager::OnClaimIncome)
      .Service(&OfflineIncomeManager::_saveFeature)
      .Service(&OfflineIncomeManager::_analyticsFeature)
      .Service(&OfflineIncomeManager::_timerFeature);
  manager.Operation("EnableOfflineIncome", &OfflineIncomeManager::EnableOfflineIncome)
      .Operation("SetIncomeMultiplier", &OfflineIncomeManager::SetIncomeMultiplier)
      .Operation("AddSceneIncome", &OfflineIncomeManager::AddSceneIncome)
      .Operation("SaveExitTime", &OfflineIncomeManager::SaveExitTime)
      .Operation("ResaveExitTime", &OfflineIncomeManager::ResaveExitTime)
      .Operation("CalculateOfflineIncome", &OfflineIncomeManager::CalculateOfflineIncome)
      .Operation("CalculateOfflineIncomeTestVersion",
                 &OfflineIncomeManager::CalculateOfflineIncomeTestVersion)
      .Operation("ClaimOfflineIncome", &OfflineIncomeManager::ClaimOfflineIncome)
      .Operation("AddMinutesToLastExitTime", &OfflineIncomeManager::AddMinutesToLastExitTime);
}

}  // namespace game
