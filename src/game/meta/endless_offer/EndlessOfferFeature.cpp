/*
 * Runs the endless offer outside its popup, from the unlock flag to the button, from the button to
 * the popup, and the day's progress to the save file. `Initialize` depends on the unlock flag,
 * makes the button once and wipes the progress when the day has changed. Popups are shown with a
 * model loaded by path, along with a callback that clears `IsEndlessOfferOpen`. Services are
 * pointers that may be null, so they are checked before use.
 */
#include "game/meta/endless_offer/EndlessOfferFeature.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/ui/Button.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/BasicTimer.h"
#include "game/framework/timers/SpecialOfferTimer.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/meta/endless_offer/EndlessOfferController.h"
#include "game/meta/endless_offer/EndlessOfferModel.h"

namespace game {

namespace {
// The progress keys are both read and written under this variant; the unlock flag uses another, so
// the two must not be mixed up.
constexpr SaveFileVariant kGeneral = SaveFileVariant::General;
}

bool EndlessOfferFeature::IsUnlocked() {
  return _saveFeature != nullptr &&
         _saveFeature->Load(UnlockedKey, false, SaveFileVariant::FlopHouseSpecific);
}

void EndlessOfferFeature::Initialize() {
  // A button that could not be made leaves the flag false, so a later call tries again. Once it
  // exists, repeated calls end here, day check included.
  if (!IsUnlocked() || IsEndlessOfferButtonCreated || _runtimeUIFeature == nullptr) return;
  engine::Object* made = _runtimeUIFeature->GenerateUIElement(
      std::string(EndlessOfferUIFolder) + "/EndlessOffer_Button", UI_Priority::Low);
  if (made != nullptr) {
    button_ = made;
    if (auto* button = made->GetComponent<engine::Button>())
      button->onClick.AddListener([this] { OpenEndlessOfferFromButton(); });
    IsEndlessOfferButtonCreated = true;
  }
  if (_timerFeature != nullptr) {
    // The stored date has to be compared before it is overwritten; saved first, it would already
    // be today's and the reset would not run.
    if (_timerFeature->IsNewDay(lastDayOfferSaveKey)) ResetProgress();
    _timerFeature->SaveCurrentDate(lastDayOfferSaveKey);
  }
}

void EndlessOfferFeature::UnlockEndlessOffer() {
  if (IsUnlocked()) AddEndlessOfferInQueue();
  if (_saveFeature != nullptr) _saveFeature->Save(true, UnlockedKey, SaveFileVariant::FlopHouseSpecific);
  // Comes after the save, since `Initialize` returns at once while the offer still reads as
  // locked.
  Initialize();
}

void EndlessOfferFeature::OpenEndlessOffer(const std::string&) {
  if (IsEndlessOfferOpen || _runtimeUIFeature == nullptr || _assets == nullptr) return;
  auto model = _assets->Load<EndlessOfferModel>(ModelPath);
  if (!model) return;
  // Set only after the model has loaded: the popup's callback is what clears it, so a failed load
  // must not leave it standing and block later openings.
  IsEndlessOfferOpen = true;
  _runtimeUIFeature->ShowPopUp(std::string(PopupPath), model, nullptr,
                               [this] { IsEndlessOfferOpen = false; });
}

void EndlessOfferFeature::AddEndlessOfferInQueue() {
  if (_runtimeUIFeature == nullptr || _assets == nullptr) return;
  auto model = _assets->Load<EndlessOfferModel>(ModelPath);
  if (!model) return;
  _runtimeUIFeature->ShowPopUp(
      std::string(PopupPath), model, nullptr, [this] { IsEndlessOfferOpen = false; }, true);
}

void EndlessOfferFeature::CloseEndlessOffer() {
  if (EndlessOfferController* popup = endlessOfferController.Get()) popup->CloseEndlessOffer();
}

// Works on the popup passed in, not on `endlessOfferController`, which may already point to a
// newer popup whose row must not move.
void EndlessOfferFeature::ScrollNext(const engine::Handle<EndlessOfferController>& claimedIn) {
  if (EndlessOfferController* popup = claimedIn.Get()) popup->Scroll();
}

int EndlessOfferFeature::LoadProgress() {
  return _saveFeature != nullptr ? _saveFeature->Load(lastOpenOfferSaveKey, 0, kGeneral) : 0;
}
int EndlessOfferFeature::LoadBonusValue() {
  return _saveFeature != nullptr ? _saveFeature->Load(BonusValuetProgressSaveKey, 0, kGeneral) : 0;
}
int EndlessOfferFeature::LoadLastBonusCheckpoint() {
  return _saveFeature != nullptr ? _saveFeature->Load(BonusCheckpointProgressSaveKey, 0, kGeneral) : 0;
}

void EndlessOfferFeature::SaveProgress(int index) {
  if (_saveFeature == nullptr) return;
  _saveFeature->Save(index, lastOpenOfferSaveKey, kGeneral);
  // Points are derived from the index rather than added up, so the two cannot drift apart: index 3
  // stores 1 + 2 + 3 = 6 points, index 4 stores 10.
  _saveFeature->Save(Sum(index), BonusValuetProgressSaveKey, kGeneral);
}

void EndlessOfferFeature::SaveBonusCheckpoint(int index) {
  if (_saveFeature != nullptr) _saveFeature->Save(index, BonusCheckpointProgressSaveKey, kGeneral);
}

void EndlessOfferFeature::ResetProgress() {
  if (_saveFeature == nullptr) return;
  // All three values go back together, as a checkpoint left behind would no longer match the
  // points.
  _saveFeature->Save(0, lastOpenOfferSaveKey, kGeneral);
  _saveFeature->Save(0, BonusValuetProgressSaveKey, kGeneral);
  _saveFeature->Save(0, BonusCheckpointProgressSaveKey, kGeneral);
}

int EndlessOfferFeature::Sum(int n) {
  if (n <= 0) return 0;
  // The product is formed in 64 bits and then capped. For 65535 the sum is 2147450880 and still
  // fits an int; for 65536 it is 2147516416, so the largest int is returned.
  const int64_t sum = static_cast<int64_t>(n) * (static_cast<int64_t>(n) + 1) / 2;
  return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

void EndlessOfferFeature::EnsureTimer() {
  if (_timerFeature == nullptr) return;
  const std::string id(TimerId);
  _timerFeature->AddTimer(TimerType::SpecialOffer, id,
                          static_cast<float>(_timerFeature->GetSecondsUntilTomorrow()));
  auto timer = _timerFeature->GetTimer(id);
  if (!timer) return;
  // A start stored by an earlier run would shorten the countdown: restart it once per run.
  if (!timerRestarted_) {
    // Only a `SpecialOfferTimer` can be restarted here; the flag below is set whatever the cast
    // gives.
    if (auto* offerTimer = dynamic_cast<SpecialOfferTimer*>(timer.get())) offerTimer->RestartTimer();
    timerRestarted_ = true;
  }
  timer->Start();
}

void EndlessOfferFeature::Describe(engine::Schema<EndlessOfferFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&EndlessOfferFeature::_runtimeUIFeature)
      .Service(&EndlessOfferFeature::_saveFeature)
      .Service(&EndlessOfferFeature::_timerFeature)
      .Service(&EndlessOfferFeature::_assets);
}

}  // namespace game
