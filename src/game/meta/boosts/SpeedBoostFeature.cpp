/*
 * Owns the state of the vehicle boost: its type, the seconds left, whether it is active and
 * whether it is permanent. Starting a boost sets these, saves them and announces the timer; each
 * frame then takes time off until zero removes the boost. Quitting and pausing save the state, and
 * launch and resume load it back. Only seconds left are stored, so time spent outside the game
 * does not use up the boost.
 */
#include "game/meta/boosts/SpeedBoostFeature.h"

#include <algorithm>

#include "engine//core/Log.h"
#include "engine/content/Assets.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"

namespace game {

namespace {
constexpr SaveFileVariant kPlayer = SaveFileVariant::Player;
}

void SpeedBoostFeature::Initialize() {
  if (_runtimeUIFeature != nullptr)
    _runtimeUIFeature->GenerateUIElement(CornerTimerPath, UI_Priority::Middle);
  if (_monoFeature != nullptr) {
    update_ = _monoFeature->OnUpdate.Add([this](float dt) { Update(dt); });
    quit_ = _monoFeature->OnApplicationQuitEvent.Add([this] { SaveSpeedBoostState(); });
    pause_ = _monoFeature->OnApplicationPauseEvent.Add([this](bool paused) { ResumeState(paused); });
  }
  LoadSpeedBoostState();
  // Loading a timed boost restores its seconds without announcing a timer, so the start event is
  // raised here.
  StartTimer(_timeRemaining);
}

void SpeedBoostFeature::Dispose() {
  // The listeners capture this object, so they must be gone before it is.
  if (_monoFeature == nullptr) return;
  _monoFeature->OnUpdate.Remove(update_);
  _monoFeature->OnApplicationQuitEvent.Remove(quit_);
  _monoFeature->OnApplicationPauseEvent.Remove(pause_);
}

void SpeedBoostFeature::SetSpeedBoostType(int type) {
  if (type == _speedBoostType) return;
  // The previous type is set before the event because listeners compare against it to learn which
  // boost ended.
  _previousBoostType = _speedBoostType;
  _speedBoostType = type;
  OnBoostStateChangedAction.Raise(type);
}

void SpeedBoostFeature::StartSpeedBoost(float timeRemaining, int speedBoostType) {
  if (_isPermaBoost) return;
  Begin(timeRemaining, speedBoostType);
}

void SpeedBoostFeature::Begin(float timeRemaining, int speedBoostType) {
  // The new time replaces what was left: buying 180 seconds with 120 remaining gives 180, not 300.
  // With the same vehicle, no state change is announced.
  _timeRemaining = timeRemaining;
  SetSpeedBoostType(speedBoostType);
  _isBoostActive = true;
  SaveSpeedBoostState();
  StartTimer(_timeRemaining);
}

void SpeedBoostFeature::StartTimer(float timeRemaining) {
  // Written as a negated comparison so that a NaN is refused along with zero and negative times.
  if (!(timeRemaining > 0)) {
    _timeRemaining = 0;
    engine::Log::Info("Wrong time for timer. Timer is not started");
    return;
  }
  // Listeners read the remaining time from the feature during this event; both callers have
  // already stored the same value there.
  OnTimerStartedAction.Raise();
  _timeRemaining = timeRemaining;
}

void SpeedBoostFeature::UpdateTimer(float dt) {
  if (!_isBoostActive) return;
  // Clamping makes the exact comparison with zero below reliable: 0.01 seconds left minus a frame
  // of 0.016 gives 0, not a negative number.
  _timeRemaining = std::max(_timeRemaining - dt, 0.0f);
  OnRemainingTimeUpdatedAction.Raise(_timeRemaining);
  if (_timeRemaining == 0 && !_isPermaBoost) {
    // The boost is removed first, so listeners of the finish event already see type 0.
    RemoveBoost();
    OnTimerFinishedAction.Raise();
  }
}

void SpeedBoostFeature::RemoveBoost() {
  if (_isPermaBoost) return;
  _isBoostActive = false;
  _timeRemaining = 0;
  SetSpeedBoostType(0);
  SaveSpeedBoostState();
}

void SpeedBoostFeature::OnTimerFinished() {
  RemoveBoost();
  OnTimerFinishedAction.Raise();
}

// The flag comes from the pause event: true means the game is being paused and saves, false means
// it is back and loads.
void SpeedBoostFeature::ResumeState(bool isResume) {
  if (isResume) {
    SaveSpeedBoostState();
  } else {
    LoadSpeedBoostState();
  }
}

void SpeedBoostFeature::SaveSpeedBoostState() {
  if (_saveFeature == nullptr) return;
  _saveFeature->Save(_isBoostActive, SpeedBoostIsActiveKey, kPlayer);
  _saveFeature->Save(_timeRemaining, SpeedBoostTimeRemainingKey, kPlayer);
  _saveFeature->Save(_speedBoostType, SpeedBoostTypeKey, kPlayer);
}

void SpeedBoostFeature::LoadPermaBoostState() {
  _isPermaBoost = _saveFeature != nullptr && _saveFeature->IsKeyPresent(PermaBoostKey, kPlayer) &&
                  _saveFeature->Load(PermaBoostKey, false, kPlayer);
}

void SpeedBoostFeature::LoadSpeedBoostState() {
  LoadPermaBoostState();
  if (_isPermaBoost) {
    GivePermaBoostState();
    return;
  }
  if (_saveFeature == nullptr || !_saveFeature->IsKeyPresent(SpeedBoostIsActiveKey, kPlayer)) {
    SetSpeedBoostType(0);
    return;
  }
  _timeRemaining = _saveFeature->Load(SpeedBoostTimeRemainingKey, 0.0f, kPlayer);
  _isBoostActive = _saveFeature->Load(SpeedBoostIsActiveKey, false, kPlayer);
  // Set last, because it raises the state event and listeners should find the time and the active
  // flag already restored.
  SetSpeedBoostType(_saveFeature->Load(SpeedBoostTypeKey, 0, kPlayer));
}

void SpeedBoostFeature::GivePermaBoostState() {
  _isPermaBoost = true;
  OnPermaBoost.Raise();
  // Calls Begin directly, since StartSpeedBoost refuses once the permanent flag is set. That flag
  // also keeps the boost on when its seconds run out.
  Begin(PermaBoostSeconds, PermaBoostType);
  // This also runs on each load of a permanent boost, when the key is already there and needs no
  // second write.
  if (_saveFeature != nullptr && !_saveFeature->IsKeyPresent(PermaBoostKey, kPlayer))
    _saveFeature->Save(true, PermaBoostKey, kPlayer);
}

void SpeedBoostFeature::Describe(engine::Schema<SpeedBoostFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&SpeedBoostFeature::_saveFeature)
      .Service(&SpeedBoostFeature::_monoFeature)
      .Service(&SpeedBoostFeature::_runtimeUIFeature);
}

}  // namespace game
