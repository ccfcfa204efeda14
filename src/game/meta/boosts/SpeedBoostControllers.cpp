/*
 * Connects the speed boost feature to what the player sees: the vehicle, the offer pad, the offer
 * banner and the corner timer. The controllers keep no boost state of their own beyond what they
 * display; they listen to the feature's events and call back into it to start a boost. A purchase
 * runs from the offer's events through ApplySpeedBoost to the feature, whose state event then
 * changes the vehicle and hides the pad, while its timer events drive the countdown. Type 0 stands
 * for no boost throughout.
 */
#include "game/meta/boosts/SpeedBoostControllers.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/economy/video_placements/MoveToClosestPointBehind.h"
#include "game/kit/activators/Interact.h"
#include "game/kit/movement/MovementController.h"
#include "game/kit/timed/UI_CornerTimer.h"
#include "game/meta/boosts/SpeedBoostFeature.h"

namespace game {

// --- The vehicle -----------------------------------------------------------------------------

void SpeedBoostController::OnStart() {
  speedBoostable = movementController.Get();
  if (speedBoostFeature == nullptr) return;
  // Listening alone is not enough: the feature may have restored a saved boost before this
  // controller started, so the current type is also applied once by hand.
  speedBoostFeature->OnBoostStateChangedAction.AddOwned(engine::Handle<engine::Thing>(this),
                                                        [this](int type) { ApplyBoostChange(type); });
  ApplyBoostChange(speedBoostFeature->SpeedBoostType());
}

// Picks one list to activate, with the return to walking as the default. Type 2 ends on the
// barrel; 0, or a number outside 1 to 3, leaves the default in place.
void SpeedBoostController::ApplyBoostChange(int NewBoostState) {
  const engine::Handle<Interact>* chosen = &deactivateInteract;
  if (NewBoostState == 1) chosen = &onewheelerInteract;
  if (NewBoostState == 2) chosen = &barrelInteract;
  if (NewBoostState == 3) chosen = &trolleyInteract;
  if (Interact* interact = chosen->Get()) interact->Activate();
}

void SpeedBoostController::Describe(engine::Schema<SpeedBoostController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("barrelInteract", &SpeedBoostController::barrelInteract)
      .Field("trolleyInteract", &SpeedBoostController::trolleyInteract)
      .Field("onewheelerInteract", &SpeedBoostController::onewheelerInteract)
      .Field("deactivateInteract", &SpeedBoostController::deactivateInteract)
      .Field("movementController", &SpeedBoostController::movementController)
      .Service(&SpeedBoostController::speedBoostFeature)
      .Operation("ApplyBoostChange", &SpeedBoostController::ApplyBoostChange);
}

// --- The offer pad -----------------------------------------------------------------------------

void SpeedBoostActivatorController::OnCreated() {
  if (_speedBoostFeature == nullptr) return;
  _speedBoostFeature->OnBoostStateChangedAction.AddOwned(engine::Handle<engine::Thing>(this),
                                                         [this](int type) { OnSpeedBoostUpdated(type); });
}

// Reacts to the start of a boost, or a change from one vehicle to another. Type 0 is ignored, so
// the end of a boost does not bring the pad back from here.
void SpeedBoostActivatorController::OnSpeedBoostUpdated(int newState) {
  if (newState == 0) return;
  if (MoveToClosestPointBehind* pad = _moveToClosestPointBehind.Get()) pad->Hide();
}

void SpeedBoostActivatorController::Describe(engine::Schema<SpeedBoostActivatorController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("_moveToClosestPointBehind", &SpeedBoostActivatorController::_moveToClosestPointBehind)
      .Service(&SpeedBoostActivatorController::_speedBoostFeature)
      .Operation("OnSpeedBoostUpdated", &SpeedBoostActivatorController::OnSpeedBoostUpdated);
}

// --- The offer ----------------------------------------------------------------------------------

void SpeedBoostBannerController::OnStart() {
  // The manager is looked up by its object's name, so renaming that object in the scene leaves the
  // handle empty, and the spree and free offer then do nothing.
  if (engine::Object* manager = world().Find("RV Banner Manager"))
    _bannerManager = manager->GetComponent<RewardedVideoBannerManager>();
  const engine::Handle<engine::Thing> self(this);
  if (_speedBoostFeature != nullptr) {
    _speedBoostFeature->OnBoostStateChangedAction.AddOwned(
        self, [this](int type) { OnSpeedBoostUpdatedState(type); });
  }
  _rewardedConfig = object().GetComponent<RewardedVideoConfig>();
  RewardedVideoConfig* offer = _rewardedConfig.Get();
  if (offer == nullptr) {
    engine::Log::Error("SpeedBoostBannerController: Missing RewardedVideoConfig component.");
    return;
  }
  // Both ways of paying lead to the same call, so a watched video and a purchase give the same
  // boost.
  offer->onRewardedVideoWatched.AddListener(self, [this] { ApplySpeedBoost(); });
  offer->onBuy.AddListener(self, [this] { ApplySpeedBoost(); });
}

void SpeedBoostBannerController::ApplySpeedBoost() {
  RewardedVideoConfig* offer = _rewardedConfig.Get();
  if (offer == nullptr || _speedBoostFeature == nullptr) return;
  // The duration is asked for at the moment of payment, not stored at start, so it follows the
  // offer's current level. The feature ignores the request while the permanent boost is on.
  _speedBoostFeature->StartSpeedBoost(static_cast<float>(offer->CalculateCurrentDuration()), boostType);
}

// Goes on only when a boost has just ended and it was this offer's own. The feature records the
// previous type before it raises the event: when boost 2 ends, the event carries 0 and the
// previous type is 2, so the offer with boostType 2 reacts and the one with 1 does not. A switch
// from 1 to 2 carries 2 and is ignored.
void SpeedBoostBannerController::OnSpeedBoostUpdatedState(int newState) {
  if (newState != 0 || _speedBoostFeature == nullptr || _speedBoostFeature->GetPreviousType() != boostType)
    return;
  RewardedVideoBannerManager* manager = _bannerManager.Get();
  RewardedVideoConfig* offer = _rewardedConfig.Get();
  // The returned task is kept in a member, so it is still held after this listener returns.
  if (manager != nullptr && offer != nullptr) spree_ = manager->TryToSpree(offer);
}

void SpeedBoostBannerController::ShowAsFree() {
  RewardedVideoBannerManager* manager = _bannerManager.Get();
  if (manager == nullptr) return;
  // The free flag is set on the shared manager, not on this offer, which is why it has to be
  // cleared again when the banner closes.
  manager->SetFreeBuy(true);
  manager->ShowBanner(_rewardedConfig.Get());
  // A second call before the banner closes must not add a second listener; a filled closed_ means
  // one is already waiting.
  if (!closed_) {
    closed_ =
        manager->onBannerClosed.AddListener(engine::Handle<engine::Thing>(this), [this] { MakeNoFreeBuy(); });
  }
}

void SpeedBoostBannerController::MakeNoFreeBuy() {
  RewardedVideoBannerManager* manager = _bannerManager.Get();
  if (manager == nullptr) return;
  manager->SetFreeBuy(false);
  manager->onBannerClosed.RemoveListener(closed_);
  // Emptying the connection lets the next ShowAsFree listen again; a stale one would make it skip
  // that step and leave the free flag set after closing.
  closed_ = {};
}

void SpeedBoostBannerController::Describe(engine::Schema<SpeedBoostBannerController>& controller) {
  controller.Base<engine::Component>()
      .Field("boostType", &SpeedBoostBannerController::boostType)
      .Service(&SpeedBoostBannerController::_speedBoostFeature)
      .Operation("ApplySpeedBoost", &SpeedBoostBannerController::ApplySpeedBoost)
      .Operation("OnSpeedBoostUpdatedState", &SpeedBoostBannerController::OnSpeedBoostUpdatedState)
      .Operation("ShowAsFree", &SpeedBoostBannerController::ShowAsFree)
      .Operation("MakeNoFreeBuy", &SpeedBoostBannerController::MakeNoFreeBuy);
}

// --- The corner timer -----------------------------------------------------------------------------

void SpeedBoostTimerController::OnCreated() {
  SpeedBoostFeature* feature = _speedBoostFeature;
  if (feature == nullptr) return;
  const engine::Handle<engine::Thing> self(this);
  // The four connections are kept because OnPermaBoost has to remove them one by one.
  started_ = feature->OnTimerStartedAction.AddOwned(self, [this] { StartCornerTimer(); });
  finished_ = feature->OnTimerFinishedAction.AddOwned(self, [this] { StopCornerTimer(); });
  updated_ =
      feature->OnRemainingTimeUpdatedAction.AddOwned(self, [this](float left) { UpdateTimerUI(left); });
  perma_ = feature->OnPermaBoost.AddOwned(self, [this] { OnPermaBoost(); });
}

void SpeedBoostTimerController::StartCornerTimer() {
  // Covers a controller that was created after the permanent boost was announced and so still has
  // its listeners.
  if (_speedBoostFeature == nullptr || _speedBoostFeature->IsPermaBoost()) return;
  // The bar is measured from the time left when the timer starts, not from the full length of the
  // purchase. A boost restored at launch with 120 seconds left therefore begins with a full bar.
  _startTime = _speedBoostFeature->GetRemainingTime();
  if (UI_CornerTimer* timer = cornerTimer.Get()) timer->StartTimerDisplay();
}

void SpeedBoostTimerController::UpdateTimerUI(float remainingTime) {
  if (UI_CornerTimer* timer = cornerTimer.Get()) timer->UpdateTimerUI(FormatTime(remainingTime));
  // With a start time of 180 and 45 seconds left the bar stands at 0.25. The check on the start
  // time keeps the division away from zero.
  if (engine::Slider* bar = slider.Get(); bar != nullptr && _startTime > 0)
    bar->SetValue(remainingTime / _startTime);
}

std::string SpeedBoostTimerController::FormatTime(float timeInSeconds) {
  const int64_t whole = engine::SaturatingCast<int64_t>(timeInSeconds);
  // 3725 seconds are 62 minutes and 5 seconds; the second remainder drops the hour, giving
  // "02:05".
  const int64_t minutes = (whole / 60) % 60;
  const int64_t seconds = whole % 60;
  // C++ remainders keep the sign of the dividend, so each part is turned positive on its own: -65
  // gives -1 and -5, shown as "01:05".
  return fmt::format("{:02}:{:02}", minutes < 0 ? -minutes : minutes, seconds < 0 ? -seconds : seconds);
}

void SpeedBoostTimerController::StopCornerTimer() {
  if (UI_CornerTimer* timer = cornerTimer.Get()) timer->StopTimerDisplay();
}

// The feature raises this before it begins the permanent boost, so with the listeners gone the
// start and update events that follow no longer reach the corner timer. Removing perma_ as well
// makes this a one-time step.
void SpeedBoostTimerController::OnPermaBoost() {
  if (SpeedBoostFeature* feature = _speedBoostFeature) {
    feature->OnTimerStartedAction.Remove(started_);
    feature->OnTimerFinishedAction.Remove(finished_);
    feature->OnRemainingTimeUpdatedAction.Remove(updated_);
    feature->OnPermaBoost.Remove(perma_);
  }
  // A timed boost may have been running when the permanent one was granted, so its countdown is
  // taken off the screen.
  StopCornerTimer();
}

void SpeedBoostTimerController::Describe(engine::Schema<SpeedBoostTimerController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("cornerTimer", &SpeedBoostTimerController::cornerTimer)
      .Field("slider", &SpeedBoostTimerController::slider)
      .Field("_startTime", &SpeedBoostTimerController::_startTime)
      .Service(&SpeedBoostTimerController::_speedBoostFeature)
      .Operation("StartCornerTimer", &SpeedBoostTimerController::StartCornerTimer)
      .Operation("StopCornerTimer", &SpeedBoostTimerController::StopCornerTimer)
      .Operation("UpdateTimerUI", &SpeedBoostTimerController::UpdateTimerUI)
      .Operation("OnPermaBoost", &SpeedBoostTimerController::OnPermaBoost);
}

// --- The test button ----------------------------------------------------------------------------------

void TestPermaBoostButton::OnCreated() {
  if (engine::Button* button = _button.Get())
    button->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { AddPermaBoost(); });
}

// Goes straight to the grant, with no offer or payment, and the feature saves it like a real one.
void TestPermaBoostButton::AddPermaBoost() {
  if (_speedBoostFeature != nullptr) _speedBoostFeature->GivePermaBoostState();
}

void TestPermaBoostButton::Describe(engine::Schema<TestPermaBoostButton>& button) {
  button.Base<engine::Component>()
      .Field("_button", &TestPermaBoostButton::_button)
      .Service(&TestPermaBoostButton::_speedBoostFeature)
      .Operation("AddPermaBoost", &TestPermaBoostButton::AddPermaBoost);
}

}  // namespace game
