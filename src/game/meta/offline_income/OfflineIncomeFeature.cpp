/*
 * Keeps the moment from which an absence is counted and turns it, once per run, into minutes for
 * the offline-income popup. Frame updates, pauses and quits lead to SaveExitTime, which writes
 * only when no moment is stored. CalculateOfflineIncome reads that moment, caps the elapsed
 * minutes and opens the popup, whose claim deletes the moment again. Initialize has to run first,
 * since it loads the model and the unlock flag and makes the subscriptions; until the feature is
 * unlocked, moments are stored but no income is offered.
 */
#include "game/meta/offline_income/OfflineIncomeFeature.h"

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/buy_pads/IRoomProgress.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/meta/offline_income/RoundTripTime.h"

namespace game {
namespace {

// The exit moment is kept in this file, while the unlock flag goes to the General one.
constexpr SaveFileVariant kShelterFile = SaveFileVariant::FlopHouseSpecific;
constexpr engine::Ticks kTicksPerMinute = 60 * engine::kTicksPerSecond;

}  // namespace

void OfflineIncomeFeature::Initialize() {
  if (_assets != nullptr) model_ = _assets->Load<OfflineIncomeModel>(ModelPath);
  isUnlocked_ =
      _saveFeature != nullptr && _saveFeature->Load<bool>(IsOpenedKey, false, SaveFileVariant::General);
  // Only a feature that is still locked listens for loaded pads. padLoaded_ keeps a repeated
  // Initialize from subscribing again.
  if (!isUnlocked_ && _roomProgressFeature != nullptr && !padLoaded_) {
    padLoaded_ =
        _roomProgressFeature->OnBuyControllerLoaded().Add([this](std::string room) { TryToUnlock(room); });
    // The pad may have loaded before the subscription, in which case its signal will not reach
    // this listener, so the state is asked for directly. Subscribing comes first so that Unlock
    // finds the connection and removes it.
    if (model_ && _roomProgressFeature->IsLoaded(model_->UnlockBuyingZone)) Unlock();
  }
  // update_ stands for all three subscriptions, which are made and dropped together.
  if (_monoFeature != nullptr && !update_) {
    update_ = _monoFeature->OnUpdate.Add([this](float dt) { DetectExitTime(dt); });
    pause_ = _monoFeature->OnApplicationPauseEvent.Add([this](bool paused) { OnPause(paused); });
    quit_ = _monoFeature->OnApplicationQuitEvent.Add([this] { OnPause(true); });
  }
}

// The listeners capture this, so they have to be gone before the feature is. Clearing the
// connections also lets a later Initialize subscribe anew.
void OfflineIncomeFeature::Dispose() {
  if (_roomProgressFeature != nullptr && padLoaded_)
    _roomProgressFeature->OnBuyControllerLoaded().Remove(padLoaded_);
  if (_monoFeature != nullptr) {
    _monoFeature->OnUpdate.Remove(update_);
    _monoFeature->OnApplicationPauseEvent.Remove(pause_);
    _monoFeature->OnApplicationQuitEvent.Remove(quit_);
  }
  padLoaded_ = update_ = pause_ = quit_ = {};
}

// Saves the flag for later runs and stops listening. It can run from inside the very signal it
// unsubscribes from, by way of TryToUnlock.
void OfflineIncomeFeature::Unlock() {
  isUnlocked_ = true;
  if (_saveFeature != nullptr) _saveFeature->Save(true, IsOpenedKey, SaveFileVariant::General);
  if (_roomProgressFeature != nullptr && padLoaded_)
    _roomProgressFeature->OnBuyControllerLoaded().Remove(padLoaded_);
  padLoaded_ = {};
}

// Without a model there is no pad to compare with, so nothing unlocks.
void OfflineIncomeFeature::TryToUnlock(const std::string& roomToUnlock) {
  if (model_ && roomToUnlock == model_->UnlockBuyingZone) Unlock();
}

// Takes the timer's time first, then the world's clock, then the system's. Both the stored moment
// and the measured absence use this source.
engine::Ticks OfflineIncomeFeature::UtcNow() const {
  if (_timerFeature != nullptr) return _timerFeature->UtcNow();
  return _world != nullptr && _world->clock ? _world->clock->UtcNow() : engine::SystemClock().UtcNow();
}

float OfflineIncomeFeature::GetOfflineMinutesLimit() const {
  if (!model_) {
    engine::Log::Error("OfflineIncomeModel is null. Returning default value.");
    return 120;
  }
  return model_->maxOfflineTime;
}

float OfflineIncomeFeature::GetRewardCoefficient() const {
  if (!model_) {
    engine::Log::Error("OfflineIncomeModel is null. Returning default value.");
    return 1.1f;
  }
  return model_->anchorCoefficient;
}

// The oldest moment wins: while one is stored, later calls change nothing. The absence is
// therefore counted from the first store since the last claim, not from the latest exit.
void OfflineIncomeFeature::SaveExitTime() {
  if (_saveFeature == nullptr || _saveFeature->IsKeyPresent(LastExitTimeKey, kShelterFile)) return;
  _saveFeature->Save(RoundTripTime::Format(UtcNow()), LastExitTimeKey, kShelterFile);
}

void OfflineIncomeFeature::DetectExitTime(float) {
  const float now = _world != nullptr ? static_cast<float>(_world->time.time) : 0;
  // With lastSaveTime_ at 0, the first attempt comes just after 300 seconds of world time. Without
  // a world, now stays 0 and this path stores nothing, which leaves pause and quit to do it.
  if (now <= lastSaveTime_ + SAVE_INTERVAL) return;
  // Moves on even if SaveExitTime then keeps an older moment, so the save file is asked once per
  // interval and not every frame.
  lastSaveTime_ = now;
  SaveExitTime();
}

void OfflineIncomeFeature::OnPause(bool paused) {
  if (!paused) return;
  // Every pause and quit stores the moment when none is kept, so that a quit after an early
  // pause still leaves a moment to count the absence from.
  SaveExitTime();
  engine::Log::Info("Application paused: Saving exit time.");
}

void OfflineIncomeFeature::CalculateOfflineIncome() {
  // The lock is taken only after the unlock check, so a call made while the feature is locked does
  // not use up the run's single try. Every later exit does.
  if (!isUnlocked_ || oneTimeLock) return;
  oneTimeLock = true;
  engine::Log::Info("[CalculateOfflineIncome] Method started.");
  if (_saveFeature == nullptr || !_saveFeature->IsKeyPresent(LastExitTimeKey, kShelterFile)) {
    engine::Log::Info("[CalculateOfflineIncome] No previous exit time found in SaveFeature. Exiting method.");
    return;
  }
  const std::string text = _saveFeature->Load(LastExitTimeKey, "", kShelterFile);
  engine::Log::Info("[CalculateOfflineIncome] Loaded last exit time string: {}", text);
  if (text.empty()) {
    // An empty moment would block this shelter's offline income for good: it goes like a bad one.
    engine::Log::Error("[CalculateOfflineIncome] Last exit time is null or empty. Exiting method.");
    _saveFeature->DeleteKey(LastExitTimeKey, kShelterFile);
    return;
  }
  std::optional<engine::Ticks> stored = RoundTripTime::Parse(text);
  if (!stored) {
    engine::Log::Error(
        "[CalculateOfflineIncome] Failed to parse last exit time: {}. Deleting corrupted data.", text);
    // Removing the unreadable text lets SaveExitTime store a fresh moment; with the key present it
    // would refuse.
    _saveFeature->DeleteKey(LastExitTimeKey, kShelterFile);
    return;
  }
  lastExitTime_ = *stored;
  // Dividing as double keeps parts of a minute: 90 seconds away are 1.5 minutes.
  const double minutesAway =
      static_cast<double>(UtcNow() - lastExitTime_) / static_cast<double>(kTicksPerMinute);
  engine::Log::Info("[CalculateOfflineIncome] Player was away for {} minutes. Last exit time: {}",
                    minutesAway, text);
  const float fewest = model_ ? model_->minTimeForIncome : 5;
  // A clock set back gives a negative absence, which with the fallback of 5 also ends here. The
  // moment is not deleted, so a later run measures from the same point and the time keeps adding
  // up.
  if (minutesAway < fewest) {
    engine::Log::Info(
        "[CalculateOfflineIncome] Player was away for less than {} minutes. No offline income calculated.",
        fewest);
    return;
  }
  // With a limit of 120, 300 minutes away count as 120. This has to be set before ShowPopUp,
  // because the popup reads offlineMinutes() when it initializes.
  offlineMinutes_ = std::min(GetOfflineMinutesLimit(), static_cast<float>(minutesAway));
  engine::Log::Info(
      "[CalculateOfflineIncome] Time considered for income calculation: {} minutes (Max limit: {} minutes).",
      offlineMinutes_, GetOfflineMinutesLimit());
  if (_runtimeUIFeature != nullptr && model_) _runtimeUIFeature->ShowPopUp(std::string(PopupPath), model_);
}

// Lengthens the absence by moving the stored moment back: 30 turns 12:00 into 11:30, and a
// negative number moves it forward. It does not touch offlineMinutes_, so it counts only if
// CalculateOfflineIncome has yet to measure. Unreadable text is left in place here.
void OfflineIncomeFeature::AddMinutesToLastExitTime(int minutes) {
  if (_saveFeature == nullptr || !_saveFeature->IsKeyPresent(LastExitTimeKey, kShelterFile)) {
    engine::Log::Error("PassiveIncomeManager: No LastExitTime found to modify.");
    return;
  }
  const std::string text = _saveFeature->Load(LastExitTimeKey, "", kShelterFile);
  std::optional<engine::Ticks> stored = RoundTripTime::Parse(text);
  if (!stored) {
    engine::Log::Error("Failed to parse last exit time: {}", text);
    return;
  }
  const std::string moved =
      RoundTripTime::Format(*stored - static_cast<engine::Ticks>(minutes) * kTicksPerMinute);
  // Writes straight to the key, since SaveExitTime would leave the existing moment as it is.
  _saveFeature->Save(moved, LastExitTimeKey, kShelterFile);
  engine::Log::Info("PassiveIncomeManager: lastExitTime updated to {}", moved);
}

void OfflineIncomeFeature::Describe(engine::Schema<OfflineIncomeFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&OfflineIncomeFeature::_saveFeature)
      .Service(&OfflineIncomeFeature::_monoFeature)
      .Service(&OfflineIncomeFeature::_runtimeUIFeature)
      .Service(&OfflineIncomeFeature::_roomProgressFeature)
      .Service(&OfflineIncomeFeature::_timerFeature)
      .Service(&OfflineIncomeFeature::_assets)
      .Service(&OfflineIncomeFeature::_world);
}

}  // namespace game
