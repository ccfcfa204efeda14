/*
 * Drives the daily-reward popup: opening it settles which day's pad is on offer, and a free click
 * or a watched video pays that pad and closes the popup. The day index lives both in
 * currentDayIndex_ and in the save; a claim reads it back from the save, so code that moves the
 * index must store it, or delete its key, before a claim can follow. canClaim_ is the shared gate:
 * both click paths and the payout test it, and the payout clears it. The group shows and pays the
 * pads; without one the calendar counts as empty.
 */
#include "game/meta/daily_rewards/DailyRewardsController.h"

#include <fmt/format.h>

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/meta/daily_rewards/DailyRewardFeature.h"
#include "game/meta/daily_rewards/DailyRewardPad.h"

namespace game {
namespace {

// Each load, save and delete of the daily-reward keys here names this variant; a call with another
// one would miss the stored progress.
constexpr SaveFileVariant kShelterFile = SaveFileVariant::FlopHouseSpecific;

/// Today's local day and month.
std::pair<int, int> Today(const TimerFeature* timer) {
  // Without a timer the result is {0, 0}, the same pair LoadProgress gets for a date that was
  // never saved. No real date equals it.
  return timer != nullptr ? DailyRewardFeature::DayAndMonth(timer->LocalNow()) : std::pair<int, int>{0, 0};
}

}  // namespace

int DailyRewardsController::PadCount() const {
  DailyRewardGroup* group = CurrentRewardGroup.Get();
  return group != nullptr ? group->PadCount() : 0;
}

int DailyRewardsController::StoredIndex() const {
  // With 7 pads, 6 stays 6, while 7 and -1 both read as 0; with no pads the result is 0.
  const int index = _saveFeature != nullptr ? _saveFeature->Load<int>(DayIndexKey, 0, kShelterFile) : 0;
  return index < 0 || index >= PadCount() ? 0 : index;
}

void DailyRewardsController::OnInitialize() {
  // The frame update and both clicks are registered under a handle to this popup, and nothing in
  // this file removes them by hand.
  if (_monoFeature != nullptr)
    _monoFeature->OnUpdate.AddOwned(engine::Handle<engine::Thing>(this),
                                    [this](float dt) { UpdateTimer(dt); });
  if (engine::Button* claim = ClaimButton.Get())
    claim->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { Claim(); });
  if (engine::Button* video = RVClaimButton.Get())
    video->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { ClaimRV(); });
  LoadProgress();
  // Either branch sets canClaim_ to true and shows the pads again, replacing what LoadProgress has
  // just set. The model decides whether the calendar moves on by a day; without a model it
  // restarts at the first.
  if (model && model->dailyRewardInitType == DailyRewardInitType::UnlockNextReward) {
    UnlockNextReward();
  } else {
    ResetProgress();
  }
  // Fills the label now instead of leaving it as it was until the first frame update.
  UpdateTimer(0);
}

void DailyRewardsController::LoadProgress() {
  const int saved = _saveFeature != nullptr ? _saveFeature->Load<int>(DayIndexKey, 0, kShelterFile) : 0;
  const auto [day, month] = Today(_timerFeature);
  const int savedDay = _saveFeature != nullptr
                           ? _saveFeature->Load<int>(DailyRewardFeature::LastClaimDayKey, 0, kShelterFile)
                           : 0;
  const int savedMonth = _saveFeature != nullptr
                             ? _saveFeature->Load<int>(DailyRewardFeature::LastClaimMonthKey, 0, kShelterFile)
                             : 0;
  // Day and month must both match to count as claimed: a save from day 5 of month 3 blocks that
  // day, but not day 6 of month 3 or day 5 of month 4.
  canClaim_ = !(savedDay == day && savedMonth == month);
  // A negative index is as far outside the calendar as one past its end: start over.
  if (saved >= 0 && saved < PadCount()) {
    currentDayIndex_ = saved;
    if (DailyRewardGroup* group = CurrentRewardGroup.Get()) group->ActivatePads(currentDayIndex_, canClaim_);
  } else {
    currentDayIndex_ = 0;
    // The order matters: the reset deletes the stored keys and the save then writes index 0 and
    // today's date. Swapped, the reset would delete what was just saved.
    ResetProgress();
    SaveProgress();
  }
}

void DailyRewardsController::UnlockNextReward() {
  const int saved = _saveFeature != nullptr ? _saveFeature->Load<int>(DayIndexKey, 0, kShelterFile) : 0;
  // Wraps at the end of the calendar: with 7 pads a saved 2 gives 3, and a saved 6 gives 0.
  currentDayIndex_ = saved < 0 || saved + 1 >= PadCount() ? 0 : saved + 1;
  canClaim_ = true;
  if (DailyRewardGroup* group = CurrentRewardGroup.Get()) group->ActivatePads(currentDayIndex_, true);
  // ClaimReward takes the index from the save, so without this a move from 2 to 3 would offer pad
  // 3 and pay pad 2.
  SaveProgress();
}

void DailyRewardsController::ResetProgress() {
  currentDayIndex_ = 0;
  canClaim_ = true;
  if (_saveFeature != nullptr) {
    _saveFeature->DeleteKey(DailyRewardFeature::LastClaimDayKey, kShelterFile);
    _saveFeature->DeleteKey(DailyRewardFeature::LastClaimMonthKey, kShelterFile);
    _saveFeature->DeleteKey(DayIndexKey, kShelterFile);
  }
  // Comes after the index is set to 0, so the event carries "Day:0"; days are counted from zero in
  // analytics.
  AnalyticsRvAvailable();
  if (DailyRewardGroup* group = CurrentRewardGroup.Get()) group->ActivatePads(0, canClaim_);
}

void DailyRewardsController::Resets() { ResetProgress(); }

void DailyRewardsController::SaveProgress() {
  if (_saveFeature == nullptr) return;
  const auto [day, month] = Today(_timerFeature);
  _saveFeature->Save(day, DailyRewardFeature::LastClaimDayKey, kShelterFile);
  _saveFeature->Save(month, DailyRewardFeature::LastClaimMonthKey, kShelterFile);
  _saveFeature->Save(currentDayIndex_, DayIndexKey, kShelterFile);
  _saveFeature->Save(canClaim_, DayRewardCanClaim, kShelterFile);
}

void DailyRewardsController::UpdateTimer(float) {
  engine::Label* text = timeText.Get();
  if (text == nullptr || _timerFeature == nullptr) return;
  const int seconds = _timerFeature->GetSecondsUntilTomorrow();
  // Whole minutes, rounded down: 5025 seconds show as "01 h 23 m".
  text->SetText(fmt::format("{:02} h {:02} m", seconds / 3600 % 24, seconds / 60 % 60));
}

void DailyRewardsController::Claim() {
  // Stops a repeated click, also while the popup is closing, before an event is logged or an ad is
  // asked for.
  if (!canClaim_ || hiding()) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("DailyRewardClaimController", "DailyReward claim Free", "Main_UI", "-");
  if (_ads != nullptr)
    _ads->ShowInterstitialIfUnlocked(InterstitialParameterId::InterstitialOnDontChoseRV, "dont chose RV");
  ClaimReward(false);
}

void DailyRewardsController::ClaimRV() {
  if (!canClaim_ || hiding()) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("DailyRewardClaimController", "DailyReward claim RV", "Main_UI", "-");
  AnalyticsRvClicked();
  if (_ads == nullptr) return;
  // The video may end after the popup is gone, so the callback holds a handle and does nothing
  // when it no longer resolves.
  engine::Handle<DailyRewardsController> self(this);
  _ads->PlayRewardedVideo(
      [self](bool result) {
        if (DailyRewardsController* popup = self.Get()) popup->RV_Results(result);
      },
      "DailyRewards");
}

void DailyRewardsController::RV_Results(bool result) {
  AnalyticsRvResult(result);
  // A failed video pays nothing and leaves canClaim_ as it was, so the pad can still be taken by
  // either button.
  if (result) ClaimReward(true);
}

void DailyRewardsController::ClaimReward(bool rvClaim) {
  // Tested again because time passes between the click on the video button and its result, and the
  // pad may have been taken meanwhile.
  if (!canClaim_) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->PopUp_Click("DailyReward", rvClaim ? "ClaimRV" : "Claim", "requiredClick");
  currentDayIndex_ = StoredIndex();
  // Cleared before the pad pays, so a claim made from inside the payout returns at the check
  // above, and SaveProgress stores the closed state.
  canClaim_ = false;
  if (DailyRewardGroup* group = CurrentRewardGroup.Get()) group->ClaimPad(currentDayIndex_, rvClaim);
  SaveProgress();
  PopUpHide();
}

std::string DailyRewardsController::RewardText() const {
  DailyRewardGroup* group = CurrentRewardGroup.Get();
  // The index is checked before it is used on the pad list; a missing group, pad or reward config
  // gives an empty text.
  if (group == nullptr || currentDayIndex_ < 0 || currentDayIndex_ >= PadCount()) return "";
  DailyRewardPad* pad = group->dailyRewardPanel[static_cast<size_t>(currentDayIndex_)].Get();
  return pad != nullptr && pad->Rewards.rewardConfig ? pad->Rewards.rewardConfig->path() : "";
}

void DailyRewardsController::AnalyticsRvAvailable() {
  // With an empty calendar index 0 is already past the end (0 >= 0), so no event is sent for a day
  // that doesn't exist.
  if (_ads == nullptr || _analyticsFeature == nullptr || !_ads->IsRvAvailable() ||
      currentDayIndex_ >= PadCount())
    return;
  _analyticsFeature->LogRvAvailable("DailyRewards", fmt::format("Day:{}", currentDayIndex_), RewardText());
}

void DailyRewardsController::AnalyticsRvClicked() {
  if (_ads == nullptr || _analyticsFeature == nullptr || !_ads->IsRvAvailable() ||
      currentDayIndex_ >= PadCount())
    return;
  _analyticsFeature->LogRvClicked("DailyRewards", fmt::format("Day:{}", currentDayIndex_), RewardText());
}

void DailyRewardsController::AnalyticsRvResult(bool result) {
  if (_ads == nullptr || _analyticsFeature == nullptr || !_ads->IsRvAvailable() ||
      currentDayIndex_ >= PadCount())
    return;
  const std::string location = fmt::format("Day:{}", currentDayIndex_);
  if (result) {
    _analyticsFeature->LogRvWatched("DailyRewards", location, RewardText());
  } else {
    _analyticsFeature->LogRvFailed("DailyRewards", location, RewardText());
  }
}

void DailyRewardsController::Describe(engine::Schema<DailyRewardsController>& popup) {
  // The service pointers are assigned nowhere else in this file and start as null, which is why
  // each use tests them first.
  popup.Base<BasePopupController<DailyRewardsPopupModel>>()
      .Field("CurrentRewardGroup", &DailyRewardsController::CurrentRewardGroup)
      .Field("timeText", &DailyRewardsController::timeText)
      .Field("ClaimButton", &DailyRewardsController::ClaimButton)
      .Field("RVClaimButton", &DailyRewardsController::RVClaimButton)
      .Service(&DailyRewardsController::_saveFeature)
      .Service(&DailyRewardsController::_ads)
      .Service(&DailyRewardsController::_monoFeature)
      .Service(&DailyRewardsController::_analyticsFeature)
      .Service(&DailyRewardsController::_timerFeature);
  popup.Operation("Claim", &DailyRewardsController::Claim)
      .Operation("ClaimRV", &DailyRewardsController::ClaimRV);
}

}  // namespace game
