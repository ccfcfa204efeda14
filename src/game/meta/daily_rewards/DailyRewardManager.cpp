/*
 * Runs the daily-reward calendar inside a scene panel, from the date check to payout and closing.
 * OnStart hooks up the buttons and the clock, then CheckDay compares the stored date with today
 * and either hides the panel, leaves it alone or starts a short wait that resets the calendar or
 * unlocks the next pad. A claim, plain or after a rewarded video, ends in ClaimReward, which has
 * the pad pay, saves and starts the closing delay. The shelter's save file and canClaim_ carry the
 * state between these steps.
 */
#include "game/meta/daily_rewards/DailyRewardManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/kit/helpers/NumbersExtended.h"
#include "game/meta/daily_rewards/DailyRewardFeature.h"
#include "game/meta/daily_rewards/DailyRewardPad.h"
#include "game/meta/daily_rewards/DailyRewardsController.h"

namespace game {
namespace {

constexpr SaveFileVariant kShelterFile = SaveFileVariant::FlopHouseSpecific;
constexpr double kOpenWaitMs = 800;

}  // namespace

// Gives 0 without a group, which makes the range checks below fall back to index 0.
int DailyRewardManager::PadCount() const {
  DailyRewardGroup* group = CurrentRewardGroup.Get();
  return group != nullptr ? group->PadCount() : 0;
}

void DailyRewardManager::OnStart() {
  onAppear.Invoke();
  const engine::Handle<engine::Thing> self(this);
  if (engine::Button* claim = ClaimButton.Get()) claim->onClick.AddListener(self, [this] { Claim(); });
  if (engine::Button* video = RVClaimButton.Get()) video->onClick.AddListener(self, [this] { ClaimRV(); });
  if (_monoFeature != nullptr) _monoFeature->OnUpdate.AddOwned(self, [this](float dt) { UpdateTimer(dt); });
  // Fills the label at once instead of at the hub's next update.
  UpdateTimer(0);
  CheckDay();
}

void DailyRewardManager::CheckDay() {
  if (_saveFeature == nullptr || _timerFeature == nullptr) return;
  // Unlike DailyRewardFeature, which only stores today in this case, the panel offers the first
  // pad after the wait.
  if (!_saveFeature->IsKeyPresent(DailyRewardFeature::LastClaimDayKey, kShelterFile) ||
      !_saveFeature->IsKeyPresent(DailyRewardFeature::LastClaimMonthKey, kShelterFile)) {
    opening_ = OpenAfterWait(Start::Reset);
    return;
  }
  const int day = _saveFeature->Load<int>(DailyRewardFeature::LastClaimDayKey, 0, kShelterFile);
  const int month = _saveFeature->Load<int>(DailyRewardFeature::LastClaimMonthKey, 0, kShelterFile);
  const std::optional<int> days = DailyRewardFeature::DaysSince(day, month, _timerFeature->LocalNow());
  // A day and month that name no date count as no date at all: the calendar starts over.
  if (!days || *days >= 3) {
    opening_ = OpenAfterWait(Start::Reset);
  } else if (*days == 1) {
    opening_ = OpenAfterWait(Start::UnlockNext);
  } else if (*days == 0) {
    engine::Log::Info("Daily reward already claimed today");
    object().SetActive(false);
  }
  // One missed day does nothing, as the daily check of the popup does.
}

engine::Routine DailyRewardManager::OpenAfterWait(Start start) {
  co_await engine::RealMilliseconds(kOpenWaitMs);
  if (_analyticsFeature != nullptr) _analyticsFeature->ActivatePopUp_Auto("DailyReward");
  if (start == Start::Reset) {
    ResetProgress();
  } else {
    UnlockNextReward();
  }
}

// An index outside the group, such as 7 with seven pads, becomes 0; the pads themselves aren't
// redrawn.
void DailyRewardManager::LoadProgress() {
  if (_saveFeature == nullptr) return;
  const int saved = _saveFeature->Load<int>(DailyRewardsController::DayIndexKey, 0, kShelterFile);
  currentDayIndex_ = saved < 0 || saved >= PadCount() ? 0 : saved;
  canClaim_ = _saveFeature->Load<bool>(DailyRewardsController::DayRewardCanClaim, false, kShelterFile);
}

// Offers pad 0 and removes the stored date and index. Nothing is saved here: until a claim or
// another caller writes the date again, the next CheckDay finds none and resets once more.
void DailyRewardManager::ResetProgress() {
  currentDayIndex_ = 0;
  canClaim_ = true;
  if (_saveFeature != nullptr) {
    _saveFeature->DeleteKey(DailyRewardFeature::LastClaimDayKey, kShelterFile);
    _saveFeature->DeleteKey(DailyRewardFeature::LastClaimMonthKey, kShelterFile);
    _saveFeature->DeleteKey(DailyRewardsController::DayIndexKey, kShelterFile);
  }
  AnalyticsRvAvailable();
  if (DailyRewardGroup* group = CurrentRewardGroup.Get()) group->ActivatePads(0, canClaim_);
}

void DailyRewardManager::UnlockNextReward() {
  const int saved = _saveFeature != nullptr
                        ? _saveFeature->Load<int>(DailyRewardsController::DayIndexKey, 0, kShelterFile)
                        : 0;
  // Wraps at the end: with seven pads a saved 2 gives 3 and a saved 6 gives 0. The index must be
  // saved below, because ClaimReward reads it back from the file.
  currentDayIndex_ = saved < 0 || saved + 1 >= PadCount() ? 0 : saved + 1;
  canClaim_ = true;
  if (DailyRewardGroup* group = CurrentRewardGroup.Get()) group->ActivatePads(currentDayIndex_, true);
  SaveProgress();
}

// Runs after unlocking and after claiming; the date written here is the one CheckDay counts from.
// Day and month come from a single clock reading, so they can't fall on different sides of
// midnight.
void DailyRewardManager::SaveProgress() {
  if (_saveFeature == nullptr || _timerFeature == nullptr) return;
  const auto [day, month] = DailyRewardFeature::DayAndMonth(_timerFeature->LocalNow());
  _saveFeature->Save(day, DailyRewardFeature::LastClaimDayKey, kShelterFile);
  _saveFeature->Save(month, DailyRewardFeature::LastClaimMonthKey, kShelterFile);
  _saveFeature->Save(currentDayIndex_, DailyRewardsController::DayIndexKey, kShelterFile);
  _saveFeature->Save(canClaim_, DailyRewardsController::DayRewardCanClaim, kShelterFile);
}

void DailyRewardManager::UpdateTimer(float) {
  engine::Label* text = timeText.Get();
  if (text == nullptr || _timerFeature == nullptr) return;
  const int seconds = _timerFeature->GetSecondsUntilTomorrow();
  // 5025 seconds show as 01 h 23 m; a full 86400 would show as 00 h 00 m.
  text->SetText(fmt::format("{:02} h {:02} m", seconds / 3600 % 24, seconds / 60 % 60));
}

// The interstitial is requested first, but the claim does not depend on its outcome.
void DailyRewardManager::Claim() {
  if (!canClaim_) return;
  if (_ads != nullptr)
    _ads->ShowInterstitialIfUnlocked(InterstitialParameterId::InterstitialOnDontChoseRV, "DailyReward");
  ClaimReward(false);
}

void DailyRewardManager::ClaimRV() {
  if (!canClaim_) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("DailyRewardClaimController", "DailyReward claim RV", "Main_UI", "-");
  AnalyticsRvClicked();
  if (_ads == nullptr) return;
  // The video can end after the panel is gone, so the callback holds a handle and does nothing
  // when it no longer resolves.
  engine::Handle<DailyRewardManager> self(this);
  _ads->PlayRewardedVideo(
      [self](bool result) {
        if (DailyRewardManager* manager = self.Get()) manager->RV_Results(result);
      },
      "DailyRewards");
}

// After a failed video canClaim_ is left as it was, so an untaken reward can still be claimed
// either way.
void DailyRewardManager::RV_Results(bool result) {
  AnalyticsRvResult(result);
  if (result) ClaimReward(true);
}

void DailyRewardManager::ClaimReward(bool rvClaim) {
  // Checked again because a plain claim may have gone through while the video ran.
  if (!canClaim_) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->PopUp_Click("DailyReward", rvClaim ? "ClaimRV" : "Claim", "requiredClick");
  const int saved = _saveFeature != nullptr
                        ? _saveFeature->Load<int>(DailyRewardsController::DayIndexKey, 0, kShelterFile)
                        : 0;
  currentDayIndex_ = saved < 0 || saved >= PadCount() ? 0 : saved;
  // Cleared before the pad pays, so a claim made from one of the pad's events returns at the check
  // above instead of paying again.
  canClaim_ = false;
  if (DailyRewardGroup* group = CurrentRewardGroup.Get()) group->ClaimPad(currentDayIndex_, rvClaim);
  SaveProgress();
  closing_ = CloseAfterDelay();
}

// Leaves the claimed pad on view for CloseDelayTime before onClose tells the scene.
engine::Routine DailyRewardManager::CloseAfterDelay() {
  co_await NumbersExtended::AsyncWait(world(), CloseDelayTime);
  if (_analyticsFeature != nullptr) _analyticsFeature->PopUp_Click("DailyReward", "Close", "auto");
  onClose.Invoke();
}

std::string DailyRewardManager::RewardText() const {
  DailyRewardGroup* group = CurrentRewardGroup.Get();
  if (group == nullptr || currentDayIndex_ < 0 || currentDayIndex_ >= PadCount()) return "";
  DailyRewardPad* pad = group->dailyRewardPanel[static_cast<size_t>(currentDayIndex_)].Get();
  return pad != nullptr && pad->Rewards.rewardConfig ? pad->Rewards.rewardConfig->path() : "";
}

// Without a group PadCount is 0 and nothing is reported.
bool DailyRewardManager::CanReport() const {
  return _ads != nullptr && _analyticsFeature != nullptr && _ads->IsRvAvailable() &&
         currentDayIndex_ < PadCount();
}

void DailyRewardManager::AnalyticsRvAvailable() {
  if (CanReport())
    _analyticsFeature->LogRvAvailable("DailyRewards", fmt::format("Day:{}", currentDayIndex_), RewardText());
}

void DailyRewardManager::AnalyticsRvClicked() {
  if (CanReport())
    _analyticsFeature->LogRvClicked("DailyRewards", fmt::format("Day:{}", currentDayIndex_), RewardText());
}

void DailyRewardManager::AnalyticsRvResult(bool result) {
  if (!CanReport()) return;
  // The index counts from zero, so the first pad is reported as Day:0.
  const std::string location = fmt::format("Day:{}", currentDayIndex_);
  if (result) {
    _analyticsFeature->LogRvWatched("DailyRewards", location, RewardText());
  } else {
    _analyticsFeature->LogRvFailed("DailyRewards", location, RewardText());
  }
}

// The methods test each service pointer before use and leave out the part that needs a missing
// one.
void DailyRewardManager::Describe(engine::Schema<DailyRewardManager>& manager) {
  manager.Base<engine::Component>()
      .Field("CurrentRewardGroup", &DailyRewardManager::CurrentRewardGroup)
      .Field("timeText", &DailyRewardManager::timeText)
      .Field("ClaimButton", &DailyRewardManager::ClaimButton)
      .Field("RVClaimButton", &DailyRewardManager::RVClaimButton)
      .Field("onAppear", &DailyRewardManager::onAppear)
      .Field("onClose", &DailyRewardManager::onClose)
      .Field("CloseDelayTime", &DailyRewardManager::CloseDelayTime)
      .Service(&DailyRewardManager::_saveFeature)
      .Service(&DailyRewardManager::_ads)
      .Service(&DailyRewardManager::_monoFeature)
      .Service(&DailyRewardManager::_analyticsFeature)
      .Service(&DailyRewardManager::_timerFeature);
  manager.Operation("LoadProgress", &DailyRewardManager::LoadProgress)
      .Operation("Claim", &DailyRewardManager::Claim)
      .Operation("ClaimRV", &DailyRewardManager::ClaimRV);
}

}  // namespace game
