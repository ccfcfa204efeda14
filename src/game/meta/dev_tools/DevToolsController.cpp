/*
 * Backs a developer panel: the operations named in Describe are passed on to currency, time,
 * scene, incident and player code. Initialize looks up the scene's objects and keeps handles to
 * them; it runs on enable and after a scene load, and HavePlayer repeats it when a player handle
 * is empty. The ghost, flash and mercury flags are kept here, and Initialize leaves them as they
 * are. A service or object that is lacking makes its step do nothing.
 */
#include "game/meta/dev_tools/DevToolsController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/ads/AfkFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/framework/timers/TimeScaleFeature.h"
#include "game/kit/boosts/Stats.h"
#include "game/kit/movement/MovementController.h"
#include "game/kit/movement/Player.h"
#include "game/meta/delayed_unlocks/DelayedUnlockerFeature.h"
#include "game/meta/endless_offer/EndlessOfferFeature.h"
#include "game/shelter/incidents/IncidentsManager.h"

namespace game {

void DevToolsController::OnEnabled() {
  // The kept token shows that the subscription exists, so enabling twice does not add a second
  // listener.
  if (_sceneFeature != nullptr && !sceneLoaded_)
    sceneLoaded_ = _sceneFeature->OnSceneLoaded.Add([this] { Initialize(); });
  // Also run at once, since the scene may have loaded before this panel was enabled and the event
  // would then not come for it.
  Initialize();
}

void DevToolsController::OnDisabled() {
  if (_sceneFeature != nullptr) _sceneFeature->OnSceneLoaded.Remove(sceneLoaded_);
  // Clearing the token lets the next OnEnabled subscribe again; left set, it would make that check
  // skip the subscription.
  sceneLoaded_ = {};
}

void DevToolsController::Initialize() {
  // The player's handles are replaced together, and only when a player is found; otherwise the
  // earlier ones stay.
  if (engine::Object* player = Player::GetGameObject(world())) {
    movement_ = player->GetComponent<MovementController>();
    collider_ = player->GetComponent<engine::Collider>();
    carry_ = player->GetComponent<Carry>();
    stats_ = player->GetComponent<Stats>();
  }
  if (engine::Object* camera = world().Find("VCam Player"))
    followCamera_ = camera->GetComponent<engine::VirtualCamera>();
  flashParticle_ = world().Find("FlashParticle");
  scheduler_ = IncidentsManager::Instance(world());
  // Brings the particle just found into line with the flag, so the effect in a newly loaded scene
  // matches the mode.
  if (engine::Object* flash = flashParticle_.Get()) flash->SetActive(IsFlashMode);
}

bool DevToolsController::HavePlayer() {
  // One empty handle out of the three is enough to repeat the whole lookup. Stats is not among
  // them, so its absence alone does not cause one.
  if (!movement_ || !collider_ || !carry_) Initialize();
  // True when at least one part was found. The modes ignore the result and call this for the
  // refresh, then check each handle they use.
  return movement_ || collider_ || carry_;
}

void DevToolsController::Switch(std::vector<engine::Handle<engine::Object>>& group, bool& shown) {
  // The group follows the shared flag and not each object's own state, so objects that were out of
  // step are brought together by one press.
  shown = !shown;
  for (const auto& item : group) {
    if (engine::Object* object = item.Get()) object->SetActive(shown);
  }
}

void DevToolsController::GoToNextFlopHouse() {
  if (_sceneFeature != nullptr) _sceneFeature->LoadSceneByOffset(+1);
}
void DevToolsController::GoToPreviousFlopHouse() {
  if (_sceneFeature != nullptr) _sceneFeature->LoadSceneByOffset(-1);
}

void DevToolsController::GhostMode() {
  HavePlayer();
  IsGhostMode = !IsGhostMode;
  // A trigger collider reports overlaps without blocking, which lets the player pass through
  // things while the mode is on.
  if (engine::Collider* collider = collider_.Get()) collider->SetTrigger(IsGhostMode);
}

void DevToolsController::FlashMode(float BonusSpeed) {
  HavePlayer();
  IsFlashMode = !IsFlashMode;
  if (engine::Object* flash = flashParticle_.Get()) flash->SetActive(IsFlashMode);
  // BonusSpeed is a factor, not an amount: with Speed() at 5 and a factor of 2 the bonus is 10.
  // Turning the mode off sets the bonus to 0.
  if (MovementController* movement = movement_.Get())
    movement->SetBonusSpeed(IsFlashMode ? movement->Speed() * BonusSpeed : 0);
}

void DevToolsController::MercuryMode() {
  HavePlayer();
  // Flash mode is ended first, whichever way this switch goes, because both modes write the same
  // bonus speed and the later value replaces the earlier.
  IsFlashMode = false;
  if (engine::Object* flash = flashParticle_.Get()) flash->SetActive(false);
  IsMercuryMode = !IsMercuryMode;
  MovementController* movement = movement_.Get();
  engine::VirtualCamera* camera = followCamera_.Get();
  if (IsMercuryMode) {
    // The large bonus offsets the slow clock set next. The scale 0.015625 is 1/64, so for movement
    // on game time the bonus comes to 80 / 64 = 1.25 times Speed() in real time, while the rest of
    // the game crawls.
    if (movement != nullptr) movement->SetBonusSpeed(movement->Speed() * 80);
    if (_timeScaleFeature != nullptr) _timeScaleFeature->ChangeTimeScale(0.015625f);
    if (camera != nullptr) {
      camera->fieldOfView = 80;
      // No damping, so the camera keeps up with the fast player without trailing behind.
      camera->damping = {0, 0, 0};
    }
  } else {
    // Leaving the mode writes fixed values and does not restore remembered ones. A camera that had
    // another field of view or damping before takes these on, so they have to change along with
    // the scene's camera setup.
    if (movement != nullptr) movement->SetBonusSpeed(0);
    if (_timeScaleFeature != nullptr) _timeScaleFeature->ChangeTimeScale(1);
    if (camera != nullptr) {
      camera->fieldOfView = 60;
      camera->damping = {0.1f, 0.5f, 0.5f};
    }
  }
}

void DevToolsController::MakeTycoon() {
  // Large sums for both currencies. The money is booked under the source type Other and the gems
  // are labelled DevTools.
  if (MoneyManager* money = MoneyManager::BaseInstance(world())) money->Add(10000000, MoneySourceType::Other);
  if (CurrencyManager* gems = CurrencyManager::BaseInstance(world())) gems->Add(10000000, "DevTools");
}
void DevToolsController::AddMoney() {
  if (MoneyManager* money = MoneyManager::BaseInstance(world())) money->Add(100000, MoneySourceType::Other);
}
void DevToolsController::ResetMoney() {
  if (MoneyManager* money = MoneyManager::BaseInstance(world())) money->SetCount(0);
}
void DevToolsController::AddCurrency() {
  // The currency manager is reached through the currencies feature here, so without that feature
  // the press does nothing.
  if (CurrencyManager* gems = _currenciesFeature != nullptr ? _currenciesFeature->HardCurrency() : nullptr)
    gems->Add(10, "DevTools");
}
void DevToolsController::ResetCurrency() {
  if (CurrencyManager* gems = _currenciesFeature != nullptr ? _currenciesFeature->HardCurrency() : nullptr)
    gems->SetCount(0);
}
void DevToolsController::AddToken() {
  if (TokenManager* tokens = _currenciesFeature != nullptr ? _currenciesFeature->Token() : nullptr)
    tokens->Add(5);
  // The income is reported with the player's level, or with 0 when there is no level feature.
  if (_analyticsFeature != nullptr)
    _analyticsFeature->DetectTokenIncome("Reward", "DevTools", "-",
                                         _levelFeature != nullptr ? _levelFeature->LevelInt() : 0);
}
void DevToolsController::ResetToken() {
  if (TokenManager* tokens = _currenciesFeature != nullptr ? _currenciesFeature->Token() : nullptr)
    tokens->SetCount(0);
}
void DevToolsController::AddStars() {
  if (_levelFeature != nullptr) _levelFeature->Add(2);
}

void DevToolsController::AddCapacity() {
  HavePlayer();
  if (Carry* carry = carry_.Get()) carry->UpgradeMaxCapacity(1);
}

void DevToolsController::MakeOP() {
  HavePlayer();
  if (Carry* carry = carry_.Get()) carry->UpgradeMaxCapacity(100);
  if (Stats* stats = stats_.Get()) {
    // Stats are set, not raised, so a second press leaves them at 500, while the capacity upgrade
    // of 100 is asked for again.
    for (Stat* stat : stats->GetStats()) stat->Value = 500;
  }
}

void DevToolsController::UnlockEndlessOffer() {
  // Opens the offer at once, without the purchase count and delay that DelayedUnlockerFeature
  // applies. A delayed unlock still waiting asks IsUnlocked before it acts.
  if (_endlessOfferFeature != nullptr) _endlessOfferFeature->UnlockEndlessOffer();
}
void DevToolsController::UnlockDailyTask() {
  // Uses the same FeatureType values as the delayed unlocks, but with no wait and no check whether
  // the tasks are open already.
  if (_unlocks != nullptr) _unlocks->Unlock(FeatureType::DailyTasks);
}
void DevToolsController::RegenerateDailyTask() {
  if (_dailyTaskFeature != nullptr) _dailyTaskFeature->GenerateNewDailyTasks();
}
void DevToolsController::OffAFK() {
  if (_afkFeature != nullptr) _afkFeature->OffAfk();
}
void DevToolsController::BuyNextRoom() {
  if (BuyingManager* buying = BuyingManager::Instance(world())) buying->ForceBuyNextRoom();
}
void DevToolsController::DoubleTimeScale() {
  // The time buttons go through the time-scale feature and do not write to the world's clock
  // themselves, unlike those of TimeScaleChanger.
  if (_timeScaleFeature != nullptr) _timeScaleFeature->DoubleTimeScale();
}
void DevToolsController::DivideTimeScale() {
  if (_timeScaleFeature != nullptr) _timeScaleFeature->DivideTimeScale();
}
void DevToolsController::ResetTimeScale() {
  if (_timeScaleFeature != nullptr) _timeScaleFeature->ResetTimeScale();
}
void DevToolsController::Skip10m() {
  if (_timeScaleFeature != nullptr) _timeScaleFeature->Skip10m();
}

IncidentsManager* DevToolsController::Scheduler() {
  // Incident and event buttons share this lookup. A handle that still holds a manager is used as
  // it is, with no new search.
  if (IncidentsManager* known = scheduler_.Get()) return known;
  // Not known: look again and keep what is found for the next press, which then starts it.
  scheduler_ = IncidentsManager::Instance(world());
  IncidentsManager* found = scheduler_.Get();
  engine::Log::Error("{} Not Found", found != nullptr ? found->object().name : std::string());
  return nullptr;
}

void DevToolsController::StartIncidentByName(std::string name) {
  // The name is taken by value and moved on, and when Scheduler gives null it is simply dropped.
  if (IncidentsManager* scheduler = Scheduler()) scheduler->StartIncidentByName(std::move(name));
}
void DevToolsController::StartEventByName(std::string name) {
  if (IncidentsManager* scheduler = Scheduler()) scheduler->StartEventByName(std::move(name));
}

void DevToolsController::OffRV(bool state) {
  if (_adsFeature != nullptr) _adsFeature->DebugOffRV(state);
}

void DevToolsController::Describe(engine::Schema<DevToolsController>& controller) {
  // The fields are the groups of panel objects that the Switch calls show and hide. The services
  // are the pointers tested for null before use throughout this class.
  controller.Base<engine::Component>()
      .Field("SpecialTools", &DevToolsController::SpecialTools)
      .Field("CurrenciesTools", &DevToolsController::CurrenciesTools)
      .Field("IncidentTools", &DevToolsController::IncidentTools)
      .Field("TimeTools", &DevToolsController::TimeTools)
      .Field("TaskTools", &DevToolsController::TaskTools)
      .Service(&DevToolsController::_levelFeature)
      .Service(&DevToolsController::_currenciesFeature)
      .Service(&DevToolsController::_analyticsFeature)
      .Service(&DevToolsController::_timeScaleFeature)
      .Service(&DevToolsController::_sceneFeature)
      .Service(&DevToolsController::_afkFeature)
      .Service(&DevToolsController::_adsFeature)
      .Service(&DevToolsController::_unlocks)
      .Service(&DevToolsController::_dailyTaskFeature)
      .Service(&DevToolsController::_endlessOfferFeature);
  // Each operation is registered under its string and not under the C++ name, so a method can be
  // renamed while its string stays. Changing the string changes the name the operation is known
  // by.
  controller.Operation("SwitchSpecialTools", &DevToolsController::SwitchSpecialTools)
      .Operation("SwitchCurrenciesTools", &DevToolsController::SwitchCurrenciesTools)
      .Operation("SwitchIncidentTools", &DevToolsController::SwitchIncidentTools)
      .Operation("TimeToolsTools", &DevToolsController::TimeToolsTools)
      .Operation("TaskToolsActivate", &DevToolsController::TaskToolsActivate)
      .Operation("GoToNextFlopHouse", &DevToolsController::GoToNextFlopHouse)
      .Operation("GoToPreviousFlopHouse", &DevToolsController::GoToPreviousFlopHouse)
      .Operation("GhostMode", &DevToolsController::GhostMode)
      .Operation("FlashMode", &DevToolsController::FlashMode)
      .Operation("MercuryMode", &DevToolsController::MercuryMode)
      .Operation("MakeTycoon", &DevToolsController::MakeTycoon)
      .Operation("AddMoney", &DevToolsController::AddMoney)
      .Operation("ResetMoney", &DevToolsController::ResetMoney)
      .Operation("AddCurrency", &DevToolsController::AddCurrency)
      .Operation("ResetCurrency", &DevToolsController::ResetCurrency)
      .Operation("AddToken", &DevToolsController::AddToken)
      .Operation("ResetToken", &DevToolsController::ResetToken)
      .Operation("AddStars", &DevToolsController::AddStars)
      .Operation("AddCapacity", &DevToolsController::AddCapacity)
      .Operation("MakeOP", &DevToolsController::MakeOP)
      .Operation("UnlockEndlessOffer", &DevToolsController::UnlockEndlessOffer)
      .Operation("UnlockDailyTask", &DevToolsController::UnlockDailyTask)
      .Operation("RegenerateDailyTask", &DevToolsController::RegenerateDailyTask)
      .Operation("OffAFK", &DevToolsController::OffAFK)
      .Operation("BuyNextRoom", &DevToolsController::BuyNextRoom)
      .Operation("DoubleTimeScale", &DevToolsController::DoubleTimeScale)
      .Operation("DivideTimeScale", &DevToolsController::DivideTimeScale)
      .Operation("ResetTimeScale", &DevToolsController::ResetTimeScale)
      .Operation("Skip10m", &DevToolsController::Skip10m)
      .Operation("StartIncidentByName", &DevToolsController::StartIncidentByName)
      .Operation("StartEventByName", &DevToolsController::StartEventByName)
      .Operation("OffRV", &DevToolsController::OffRV);
}

}  // namespace game
