/*
 * Carries the course that incidents share, from the hint prepared on enabling, through activation,
 * to the bookkeeping when the trouble is over. `Activate` stores the scheduler and sets
 * `Activated`, the flag that the arrow methods and the failure report depend on, and `Deactivate`
 * clears it last. The guide arrow belongs to the scheduler, so incidents share a single one and
 * reach it through `manager` or, failing that, the scene's live scheduler. Ads, analytics, daily
 * tasks, hints and the camera are optional: where one is absent its step is skipped and the rest
 * still runs.
 */
#include "game/shelter/incidents/Incident.h"

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/IDailyTaskProgress.h"
#include "game/economy/hints/HintsManager.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/kit/animation/SetAnimationParameter.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/movement/Player.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/LookAtConstraint.h"

namespace game {

namespace {

// Gives null both without a scheduler and when its arrow is unset or gone, so callers need only
// one test.
engine::Object* ArrowObject(IncidentsManager* scheduler) {
  LookAtConstraint* arrow = scheduler != nullptr ? scheduler->Arrow.Get() : nullptr;
  return arrow != nullptr ? &arrow->object() : nullptr;
}

}  // namespace

// Without a configuration this and `Reward` fall back to the same values that a fresh
// `IncidentConfig` holds: 1 of the hard currency.
Enums::CurrencyType Incident::CurrencyType() const {
  return config ? config->currencyType : Enums::CurrencyType::hard;
}

int Incident::Reward() const { return config ? config->reward : 1; }

// Fills the hint once per enabling. A later change to `Icon`, `HintText` or the configuration does
// not reach the card until the incident is enabled again.
void Incident::OnEnabled() {
  HintData->Icon = Icon;
  HintData->HintText = HintText;
  HintData->Name = object().name;
  HintData->Reward = Reward();
  HintData->CurrencyType = CurrencyType();
}

// A subclass that wants the arrow visible must call this first, because `ShowArrow` does nothing
// until `Activated` is set.
void Incident::Activate(IncidentsManager* by) {
  manager = engine::Handle<IncidentsManager>(by);
  Activated = true;
  ShowIncidentHint();
}

void Incident::ShowIncidentHint() {
  if (HintsManager* hints = HintsManager::Instance(world()))
    static_cast<void>(hints->ShowIncidentHint(HintData));
}

void Incident::SetHintLookPoint(engine::Transform* point) {
  HintData->CameraLookPoint = engine::Handle<engine::Transform>(point);
}

// The result can be null, without the assets service as well as for an unknown path, so callers
// must test it before use.
engine::Object* Incident::Spawn(const std::string& path, engine::Vec3 position, engine::Quat rotation,
                                engine::Transform* parent) {
  auto* assets = world().services.Get<engine::Assets>();
  engine::Object* made = assets != nullptr ? assets->Instantiate(path, position, rotation, parent) : nullptr;
  if (made == nullptr) engine::Log::Error("[{}] \"{}\" has no template \"{}\"", type().name, name(), path);
  return made;
}

engine::Transform* Incident::PlayerTransform() { return Player::GetTransform(world()); }

// The search starts at the player's object and goes down through its children; null means there is
// no player or no such component.
SetAnimationParameter* Incident::PlayerAnimator() {
  engine::Object* player = Player::GetGameObject(world());
  return player != nullptr ? player->GetComponentInChildren<SetAnimationParameter>(true) : nullptr;
}

void Incident::Apply(const std::vector<AnimationData>& settings, engine::Animator* animator) {
  for (const AnimationData& setting : settings) setting.Set(animator);
}

void Incident::CameraShowAndBack(engine::Transform* target, float seconds) {
  CameraManager* director = CameraManager::Instance(world());
  if (director == nullptr || target == nullptr) return;
  if (seconds < 0) {
    director->ShowAndBack(target);
  } else {
    director->ShowAndBack(target, seconds);
  }
}

void Incident::ShowOwnInterstitial(InterstitialParameterId placement) {
  if (_adsFeature != nullptr) _adsFeature->ShowInterstitialIfUnlocked(placement, CompletedLocation);
}

// Has no guard of its own against a second call, which would count the task and the report again;
// overrides must check `Activated` before calling it. Listeners of `OnIncidentEnd` run while
// `Activated` is still true.
void Incident::Deactivate() {
  if (_adsFeature != nullptr)
    _adsFeature->ShowInterstitialIfUnlocked(InterstitialParameterId::InterstitialOnIncidentCompleted_Global,
                                            "GlobalIncidents");
  OnIncidentEnd.Invoke();
  if (DailyTaskFeature != nullptr) DailyTaskFeature->TryProgressTask(ResolveTaskId, 1);
  // Switched off directly as well, since `HideArrow` below does nothing for an incident that is
  // not marked as activated.
  if (engine::Object* arrow = ArrowObject(manager.Get())) arrow->SetActive(false);
  if (HintsManager* hints = HintsManager::Instance(world())) static_cast<void>(hints->CloseIncidentHint());
  LogIncidentEnd_Analytic();
  HideArrow();
  // Must stay after `HideArrow`, which returns early once the flag is down.
  Activated = false;
}

void Incident::LogIncidentEnd_Analytic() {
  if (_analyticsFeature != nullptr) _analyticsFeature->DetectIncidentCompleted(IncidentType, 1, 0);
}

void Incident::LogIncidentFail_Analytic() {
  if (_analyticsFeature != nullptr) _analyticsFeature->DetectIncidentFailed(IncidentType, 0);
}

// The target is set even while the incident is not running; only making the arrow visible depends
// on `Activated`.
void Incident::ArrowToTarget(engine::Transform* target) {
  IncidentsManager* scheduler = manager.Get();
  if (scheduler == nullptr) scheduler = IncidentsManager::Instance(world());
  if (LookAtConstraint* arrow = scheduler != nullptr ? scheduler->Arrow.Get() : nullptr)
    arrow->SetSource(0, target, 1);
  ShowArrow();
}

void Incident::ShowArrow() {
  if (!Activated) return;
  IncidentsManager* scheduler = manager.Get();
  if (engine::Object* arrow =
          ArrowObject(scheduler != nullptr ? scheduler : IncidentsManager::Instance(world())))
    arrow->SetActive(true);
}

// An incident that is not running leaves the arrow alone, so it cannot hide the one that another
// incident is showing.
void Incident::HideArrow() {
  if (!Activated) return;
  IncidentsManager* scheduler = manager.Get();
  if (engine::Object* arrow =
          ArrowObject(scheduler != nullptr ? scheduler : IncidentsManager::Instance(world())))
    arrow->SetActive(false);
}

// Going to the background counts as quitting, because the application may be ended there without
// further notice. Returning rearms the report.
void Incident::OnApplicationPause(bool paused) {
  if (!paused) {
    isQuited = false;
    return;
  }
  OnApplicationQuit();
}

// `isQuited` lets a pause followed by a real quit report one failure instead of two. It is set
// even when no incident is running.
void Incident::OnApplicationQuit() {
  if (isQuited) return;
  isQuited = true;
  if (Activated) LogIncidentFail_Analytic();
}

void Incident::Describe(engine::Schema<Incident>& incident) {
  using Self = Incident;
  // `ShowArrow` and `HideArrow` are overloaded, so a bare member pointer would be ambiguous; each
  // cast picks one form. The forms with a Transform ignore their argument.
  incident.Base<BaseController<IncidentConfig>>()
      .Field("ShowAnimation", &Self::ShowAnimation)
      .Field("CurrencyReward", &Self::CurrencyReward)
      .Field("OnIncidentStart", &Self::OnIncidentStart)
      .Field("OnIncidentEnd", &Self::OnIncidentEnd)
      .Field("Icon", &Self::Icon)
      .Field("HintText", &Self::HintText)
      .Field("IncidentType", &Self::IncidentType)
      .Service(&Self::_analyticsFeature)
      .Service(&Self::DailyTaskFeature)
      .Service(&Self::_adsFeature)
      .Operation("Check", &Self::Check)
      .Operation("Deactivate", &Self::Deactivate)
      .Operation("ArrowToTarget", &Self::ArrowToTarget)
      .Operation("ShowArrow", static_cast<void (Self::*)()>(&Self::ShowArrow))
      .Operation("HideArrow", static_cast<void (Self::*)()>(&Self::HideArrow))
      .Operation("ShowArrow", static_cast<void (Self::*)(engine::Transform*)>(&Self::ShowArrow))
      .Operation("HideArrow", static_cast<void (Self::*)(engine::Transform*)>(&Self::HideArrow));
}

}  // namespace game
