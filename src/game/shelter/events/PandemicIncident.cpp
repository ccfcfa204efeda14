/*
 * Runs one pandemic event from start to payout. Activate launches StartRoutine, which fixes the
 * reward and checkpoints, waits for SpawnHobos to fill `hobos`, and only then hooks up the car's
 * getter, the bar and its countdown. A hand-over goes through UpdateIncomeSlider to CountDelivery;
 * the last one, or the timer, leads to End, which may offer the missing hobos through the banner,
 * clears the floor, pays the stack and frees the scheduler. Meanwhile PhysicsStep steers the guide
 * arrow. These routines pause and resume, so `Activated`, `ending_` and `run_` tell them whether
 * their run still stands.
 */
#include "game/shelter/events/PandemicIncident.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/carry/ObjectGetter.h"
#include "game/economy/carry/PickUp.h"
#include "game/economy/currencies/IDailyTaskProgress.h"
#include "game/economy/hints/HintsManager.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/economy/video_placements/PriceCalculator.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/helpers/NumbersExtended.h"
#include "game/kit/movement/Player.h"
#include "game/kit/timed/UI_Timer.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/bots/BotWanderScript.h"
#include "game/shelter/events/EmergencyRoom.h"
#include "game/shelter/events/EventSlider.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/LookAtConstraint.h"
#include "game/shelter/points/PointWithRadius.h"

namespace game {
namespace {

constexpr double kLastDeliveryMs = 300;
// Gap between two hobos counted by an accepted offer: with 3 missing, the bar climbs to its end in
// about 0.3 seconds.
constexpr double kProlongStepMs = 100;
// How long the spawning waits before it looks again for a place out of the camera's sight.
constexpr double kNoPlaceRetrySeconds = 0.5;

engine::Animator* AnimatorOf(engine::Object& hobo) {
  return hobo.GetComponentInChildren<engine::Animator>(true);
}

// A hobo counts as picked up once its PickUp is inactive. One without a PickUp counts as still on
// the floor, so it stays a target for the arrow and is despawned by End.
bool PickedUp(engine::Object& hobo) {
  auto* pickUp = hobo.GetComponentInChildren<PickUp>(true);
  return pickUp != nullptr && !pickUp->active;
}

}  // namespace

// Without a player the handle stays empty; PhysicsStep then leaves the arrow alone and End has no
// carry to clear.
void PandemicIncident::OnStart() {
  if (engine::Transform* player = Player::GetTransform(world()))
    PlayerCarry = player->object().GetComponent<Carry>();
}

void PandemicIncident::OnDestroyed() {
  // The bar lives on the run's interface: it must not outlive the event.
  if (EventSlider* bar = _eventSlider.Get()) world().Destroy(bar->object());
}

bool PandemicIncident::Check() {
  // Running already: a second start would reset the counts under the running event.
  if (Activated || ending_) return false;
  if (IncidentsManager* scheduler =
          manager.Get() != nullptr ? manager.Get() : IncidentsManager::Instance(world())) {
    // The pandemic does not come straight after a smelly hobo incident. The class is matched by
    // its name as text, so renaming that class means changing this string too.
    Incident* last = scheduler->LastUsed.Get();
    if (last != nullptr && engine::ShortTypeName(typeid(*last)) == "SmellyHoboIncident") return false;
  }
  EmergencyRoom* room = PandemicRoom.Get();
  return room != nullptr && room->object().activeInHierarchy() && !room->eventActive;
}

// The manager is stored before Check because Check asks it, ahead of the world's instance, which
// incident was used last.
bool PandemicIncident::TryStartEvent(IncidentsManager* by) {
  manager = by;
  bool can = Check();
  if (can) {
    Activate(by);
    if (by != nullptr) by->SetBusy();
  }
  return can;
}

// Only releases the scheduler. A run in progress is closed by End, which frees the scheduler
// itself as its last step but one.
void PandemicIncident::DeactivateEvent() {
  if (IncidentsManager* scheduler = manager.Get()) scheduler->SetFree();
}

void PandemicIncident::Activate(IncidentsManager* by) {
  manager = by;
  start_ = StartRoutine();
}

// Needs MaxReward to be set for this run, so StartRoutine calls it after working out the reward.
// Both totals are kept at 1 or more, whatever the random shift does.
void PandemicIncident::DrawCheckpoints() {
  auto spread = [this](int value) { return value == 0 ? 0 : world().random.Range(-value, value); };
  correctedSpawnCount = std::max(1, HobosSpawnCount + spread(SpawnCorrectingValue));
  correctedMaxReward = std::max(1, MaxReward + spread(RewardCorrectingValue));
  for (size_t i = 0; i < Checkpoints.size(); ++i) {
    PercentCheckpoint& checkpoint = Checkpoints[i];
    // The last checkpoint stands for the whole event: its configured percentages are overwritten
    // with 100, and its goal and reward are the exact totals.
    if (i + 1 == Checkpoints.size()) {
      checkpoint.GoalPercent = 100;
      checkpoint.RewardPercent = 100;
      checkpoint.calculatedGoal = correctedSpawnCount;
      checkpoint.calculatedReward = correctedMaxReward;
    } else {
      // Whole-number shares, multiplied before dividing so that the fraction is lost only once.
      // With 12 hobos, 10 percent gives 120 / 100 = 1 and 50 percent gives 6; with 5 hobos, 10
      // percent gives 0, which is raised to 1 so that no goal is met before a delivery.
      checkpoint.calculatedGoal = std::max(1, correctedSpawnCount * checkpoint.GoalPercent / 100);
      checkpoint.calculatedReward = std::max(1, checkpoint.RewardPercent * correctedMaxReward / 100);
    }
  }
}

engine::Task PandemicIncident::StartRoutine() {
  // Numbers this run, so that the routine can tell after its long wait whether a later start has
  // replaced it.
  int run = ++run_;
  if (DailyTaskFeature != nullptr) DailyTaskFeature->TryProgressTask("pandemic_participation", 1);
  RewardManager* rewards = RewardManager::Instance(world());
  int bag = rewards != nullptr ? rewards->GetMoneyBagValue() : 0;
  // The reward is held in banknotes, not money: the bag's value times the coefficient, divided by
  // one banknote's worth, then rounded to a multiple of 100, so 1240 banknotes become 1200. This
  // replaces the MaxReward set in the scene. Without a reward manager the bag is 0, and
  // DrawCheckpoints lifts the total to at least 1.
  float banknotes =
      RewardCoeff * static_cast<float>(bag) / static_cast<float>(MoneyStack::COST_OF_ONE_BANKNOTE);
  MaxReward = engine::SaturatingCast<int>(NumbersExtended::RoundToNearest(banknotes, 100.0f));
  engine::Log::Info(
      "CalculatedReward in Pandemic: {}. MoneyBagValue: {} Multiplier: {}/5 for moneyStack and round to 100",
      MaxReward * MoneyStack::COST_OF_ONE_BANKNOTE, bag, RewardCoeff);
  // The qualified call runs the base class's activation. A plain Activate would reach the override
  // and start this routine again.
  Incident::Activate(manager.Get());
  if (ObjectGetter* car = Getter.Get()) ArrowToTarget(&car->transform());
  progress.Reset();
  HobosCount = 0;
  DrawCheckpoints();
  hobos.clear();
  OnIncidentStart.Invoke();

  // The delivery listeners, the bar and the countdown wait for the spawning to finish, so the
  // camera's introduction and the search for hidden places use up none of the player's time.
  co_await SpawnHobos();
  if (!Activated || run != run_) co_return;
  if (ObjectGetter* car = Getter.Get()) {
    engine::Handle<engine::Thing> self(this);
    delivered_ = car->OnAdd().AddOwned(self, [this] { UpdateIncomeSlider(); });
    visited_ = car->OnAdd().AddOwned(self, [this] { MarkVisited(); });
  }
  if (_runtimeUIFeature != nullptr) {
    if (engine::Object* made = _runtimeUIFeature->GenerateUIElement(SliderPath, UI_Priority::Middle))
      _eventSlider = made->GetComponent<EventSlider>();
  }
  if (EventSlider* bar = _eventSlider.Get()) {
    // The bar shows money; the checkpoints count banknotes.
    std::vector<PercentCheckpoint> shown = Checkpoints;
    // Only the copy is scaled. `Checkpoints` must stay in banknotes, because CountDelivery feeds
    // it to `progress`, whose earnings End adds to the stack and converts to money for the
    // analytics.
    for (PercentCheckpoint& checkpoint : shown)
      checkpoint.calculatedReward *= MoneyStack::COST_OF_ONE_BANKNOTE;
    bar->SetCheckpointValue(shown, EventSliderType::WithHobo);
    bar->ShowTimer();
    if (UI_Timer* timer = bar->Timer.Get()) {
      // The connection is kept so that Unsubscribe can drop it: when End is reached by the last
      // delivery, the timer must not call it as well.
      timerEnd_ = timer->OnTimerEnd.AddListener(engine::Handle<engine::Thing>(this), [this] { StartEnd(); });
      timer->TimerToZero(static_cast<float>(IncidentTime));
    }
  }
  blink_.Stop();
  // With 60 seconds the blinking starts after 50. An event shorter than the warning gives a
  // negative wait, which BlinkLater turns into 0, so the bar blinks at once.
  blink_ = BlinkLater(static_cast<float>(IncidentTime) - kBlinkBeforeEnd);
  visitedEmergency = false;
  // The raised count also serves as the event's number in the analytics that End sends.
  if (auto* preferences = world().services.Get<engine::IPreferences>())
    preferences->SetInt(PlayedKey, preferences->GetInt(PlayedKey, 0) + 1);
  ShowArrow();
}

engine::Task PandemicIncident::BlinkLater(float seconds) {
  co_await engine::GameSeconds(std::max(0.0f, seconds));
  StartBlinking();
}

void PandemicIncident::StartBlinking() {
  if (EventSlider* bar = _eventSlider.Get()) bar->StartBlinking();
}

engine::Task PandemicIncident::SpawnHobos() {
  std::vector<PointWithRadius*> usable;
  for (const auto& point : SpawnPoints) {
    if (point.Get() != nullptr && point->object().activeInHierarchy()) usable.push_back(point.Get());
  }
  size_t pointIndex = 0;
  auto* assets = world().services.Get<engine::Assets>();
  // Counts handles, not living hobos: one that was delivered or destroyed after it was added is
  // not replaced.
  while (static_cast<int>(hobos.size()) < correctedSpawnCount) {
    if (PandemicHoboPrefabs.empty() || assets == nullptr) co_return;
    PointWithRadius* place = nullptr;
    // `pointIndex` lives on between hobos, so the places are used in turn. With three places and
    // index 1, if place 1 is in view, place 2 is taken; the step at the loop's end makes the index
    // 3, and the next search begins at place 0. With no usable places the body is skipped, so
    // there is no division by zero.
    for (size_t tried = 0; tried < usable.size(); ++tried, ++pointIndex) {
      PointWithRadius* candidate = usable[pointIndex % usable.size()];
      if (candidate->object().activeInHierarchy() && !candidate->isInCamera()) {
        place = candidate;
        break;
      }
    }
    if (place == nullptr) {
      // Every place is in sight (or there is none): look again a little later, never in view.
      co_await engine::RealSeconds(kNoPlaceRetrySeconds);
      // The event may have ended during the wait, and nothing more may be spawned for it.
      if (!Activated) co_return;
      continue;
    }
    const std::string& chosen = PandemicHoboPrefabs[static_cast<size_t>(
        world().random.Range(0, static_cast<int>(PandemicHoboPrefabs.size())))];
    engine::Object* hobo =
        assets->Instantiate(chosen, place->GetRandomPointInZone(), engine::Quat(1, 0, 0, 0));
    if (hobo == nullptr) co_return;
    // The introduction below waits for seconds, and the hobo may be destroyed meanwhile. The
    // handle shows that, where the plain pointer would dangle.
    engine::Handle<engine::Object> held(hobo);
    CameraManager* camera = CameraManager::Instance(world());
    // Only the first hobo gets the camera's introduction: first the hobo, then the car it must be
    // carried to, then back to normal play. Without a camera it is spawned like the others.
    if (hobos.empty() && camera != nullptr) {
      engine::Transform* look = hobo->transform().Find("CameraPoint");
      camera->ShowAndBlock(look != nullptr ? look : &hobo->transform());
      SickAnimation.Set(AnimatorOf(*hobo));
      co_await NumbersExtended::AsyncWait(world(), HoboShowTime);
      if (ObjectGetter* car = Getter.Get()) camera->ShowAndBack(&car->transform());
      co_await NumbersExtended::AsyncWait(world(), camera->GetWaitTime());
      if ((camera = CameraManager::Instance(world())) != nullptr) camera->Focus();
      if (!Activated) co_return;
    } else {
      SickAnimation.Set(AnimatorOf(*hobo));
    }
    // A hobo lost during the introduction is not added to the list, so the loop spawns another in
    // its place.
    if ((hobo = held.Get()) == nullptr) continue;
    hobos.push_back(held);
    if (auto* wander = hobo->GetComponentInChildren<BotWanderScript>(true)) {
      std::vector<engine::Handle<engine::Transform>> points;
      for (const auto& point : WanderingPoints) {
        if (point.Get() != nullptr && point->object().activeInHierarchy()) points.push_back(point);
      }
      wander->StartWander(points, WanderType::Random);
    }
    ++pointIndex;
  }
}

// The one place where the count and the checkpoints advance, used both by real hand-overs and by
// those End grants after an accepted offer, so both earn by the same rules.
void PandemicIncident::CountDelivery() {
  ++HobosCount;
  progress.Advance(Checkpoints, HobosCount);
}

void PandemicIncident::UpdateIncomeSlider() {
  CountDelivery();
  // Below the full count the event goes on and only the bar moves; the hobo that completes the
  // count starts the ending instead.
  if (HobosCount < correctedSpawnCount) {
    if (EventSlider* bar = _eventSlider.Get()) bar->UpdateSliderValue(HobosCount);
    return;
  }
  static_cast<void>(DeliveredLast());
}

engine::Task PandemicIncident::DeliveredLast() {
  // The countdown still runs during this pause. Should it reach zero first, it starts End, and the
  // call below returns at End's guard.
  co_await engine::RealMilliseconds(kLastDeliveryMs);
  StartEnd();
  if (EventSlider* bar = _eventSlider.Get()) bar->UpdateSliderValue(HobosCount);
}

// Must run while the bar still exists, since the timer is reached through it. The connections are
// emptied afterwards, so a second call removes nothing.
void PandemicIncident::Unsubscribe() {
  if (ObjectGetter* car = Getter.Get()) {
    if (delivered_) car->OnAdd().Remove(delivered_);
    if (visited_) car->OnAdd().Remove(visited_);
  }
  delivered_ = {};
  visited_ = {};
  if (EventSlider* bar = _eventSlider.Get()) {
    if (UI_Timer* timer = bar->Timer.Get(); timer != nullptr && timerEnd_)
      timer->OnTimerEnd.RemoveListener(timerEnd_);
  }
  timerEnd_ = {};
}

engine::Task PandemicIncident::End() {
  // The last delivery and the timer can both ask for the end; the first one wins. `ending_` then
  // holds through all the waits below, which also keeps Check from allowing a new start.
  if (!Activated || ending_) co_return;
  ending_ = true;
  // Comes before the first wait, so hobos handed over during the banner or the closing shots are
  // not counted on top of `remaining`.
  Unsubscribe();
  blink_.Stop();
  int remaining = correctedSpawnCount - HobosCount;
  // Earnings and checkpoint are noted before the offer, so the analytics can tell what the player
  // earned by playing from what the offer added.
  int earnedBefore = progress.earnedMoney;
  auto* preferences = world().services.Get<engine::IPreferences>();
  int eventId = preferences != nullptr ? preferences->GetInt(PlayedKey, 0) : 0;
  int grade = progress.currentCheckpointIndex;
  int duration = IncidentTime;
  // Only a full delivery can end early: 60 seconds with 18 left on the timer is logged as 42.
  // Otherwise the whole length is logged.
  if (remaining <= 0) {
    EventSlider* bar = _eventSlider.Get();
    UI_Timer* timer = bar != nullptr ? bar->Timer.Get() : nullptr;
    float left = timer != nullptr ? timer->GetRemainingTime() : 0;
    duration = engine::SaturatingCast<int>(static_cast<float>(IncidentTime) - left);
  }
  bool prolong = false;
  if (remaining > 0) {
    RewardedVideoBannerManager* banner = RV_Banner.Get();
    RewardedVideoConfig* offer = RV_Config.Get();
    if (banner != nullptr && offer != nullptr) {
      // The offer is priced and worded by what is missing: 9 of 12 delivered shows "+3".
      offer->Config().CurrencyCost = PriceCalculator::PriceCalculate(HobosCount, correctedSpawnCount);
      offer->Config().DescriptionText = "+" + std::to_string(remaining);
      prolong = co_await banner->ShowBannerWithResult(offer);
    }
    // Accepting adds no time; it counts the missing hobos as delivered, one by one. `remaining`
    // keeps its value, so the run is still logged as "fail", with the prolong flag set.
    if (prolong) {
      for (int i = 0; i < remaining; ++i) {
        CountDelivery();
        if (EventSlider* bar = _eventSlider.Get()) bar->UpdateSliderValue(HobosCount);
        co_await engine::RealMilliseconds(kProlongStepMs);
      }
    }
  }

  std::vector<engine::Handle<engine::Object>> leftover;
  for (const auto& hobo : hobos) {
    // A hobo in the player's hands is left out here; clearing the carry further down deals with
    // it.
    if (hobo.Get() != nullptr && !PickedUp(*hobo)) leftover.push_back(hobo);
  }
  auto despawn = [this](engine::Object& hobo) {
    if (auto* navigation = hobo.GetComponent<BotNavigation>()) navigation->Stop();
    if (auto* wander = hobo.GetComponentInChildren<BotWanderScript>(true)) wander->StopWander();
    DespawnAnimation.Set(AnimatorOf(hobo));
  };
  // All but the last start leaving at once; the last waits until the camera has reached it.
  // Writing `i + 1 <` keeps an empty list from wrapping below zero.
  for (size_t i = 0; i + 1 < leftover.size(); ++i) {
    if (engine::Object* hobo = leftover[i].Get()) despawn(*hobo);
  }
  if (!leftover.empty() && leftover.back().Get() != nullptr) {
    CameraManager* camera = CameraManager::Instance(world());
    if (camera != nullptr) {
      camera->ShowAndBlock(&leftover.back()->transform());
      co_await NumbersExtended::AsyncWait(world(), camera->GetWaitTime());
    }
    if (engine::Object* last = leftover.back().Get()) despawn(*last);
    // One wait covers every leaving hobo, since the others began their animation earlier. They are
    // destroyed only after it.
    co_await NumbersExtended::AsyncWait(world(), HoboDespawnTime);
    if ((camera = CameraManager::Instance(world())) != nullptr) {
      camera->UnblockCameras();
      camera->Focus();
    }
  }
  // The sick who were not taken leave with the event: none stays behind on the floor.
  for (const auto& hobo : leftover) {
    if (engine::Object* gone = hobo.Get()) world().Destroy(*gone);
  }

  if (EventSlider* bar = _eventSlider.Get()) world().Destroy(bar->object());
  _eventSlider = {};
  // Inside this class the plain name finds the field `MoneyStack`, so the type has to be named
  // with its namespace.
  if (game::MoneyStack* stack = MoneyStack.Get()) {
    stack->Add(progress.earnedMoney);
    CameraManager* camera = CameraManager::Instance(world());
    if (progress.earnedMoney != 0 && camera != nullptr) camera->ShowAndBack(&stack->transform());
  }
  // The carry is emptied only if it holds pandemic hobos; other goods stay with the player.
  if (Carry* carry = PlayerCarry.Get();
      carry != nullptr && carry->CarryingTag && PandemicHoboTag && *carry->CarryingTag == *PandemicHoboTag)
    carry->Clear();
  OnIncidentEnd.Invoke();
  HideArrow();
  if (HintsManager* hints = HintsManager::Instance(world())) static_cast<void>(hints->CloseIncidentHint());
  if (_analyticsFeature != nullptr) {
    _analyticsFeature->LogPandemicEventStart(
        eventId, earnedBefore * MoneyStack::COST_OF_ONE_BANKNOTE, remaining <= 0 ? "success" : "fail",
        visitedEmergency, duration, prolong,
        (progress.earnedMoney - earnedBefore) * MoneyStack::COST_OF_ONE_BANKNOTE, grade);
  }
  // Both flags fall before the scheduler is freed, so an event it starts in answer already finds
  // this one finished.
  Activated = false;
  ending_ = false;
  if (IncidentsManager* scheduler = manager.Get()) scheduler->SetFree();
  if (DailyTaskFeature != nullptr) DailyTaskFeature->TryProgressTask("pandemic_win", 1);
}

// A missing scheduler, arrow or target changes nothing, so the arrow keeps pointing where it did.
void PandemicIncident::AimAt(engine::Transform* target) {
  IncidentsManager* scheduler = manager.Get();
  LookAtConstraint* arrow = scheduler != nullptr ? scheduler->Arrow.Get() : nullptr;
  if (arrow != nullptr && target != nullptr) arrow->SetSource(0, target, 1);
}

// Returns null when there is no player or when each hobo is gone or picked up.
engine::Transform* PandemicIncident::FindNearestHobo() {
  engine::Transform* player = Player::GetTransform(world());
  if (player == nullptr) return nullptr;
  engine::Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& handle : hobos) {
    engine::Object* hobo = handle.Get();
    if (hobo == nullptr || PickedUp(*hobo)) continue;
    float distance = glm::length(hobo->transform().position() - player->position());
    if (nearest == nullptr || distance < best) {
      nearest = &hobo->transform();
      best = distance;
    }
  }
  return nearest;
}

void PandemicIncident::PhysicsStep(float) {
  if (!Activated || hobos.empty()) return;
  Carry* carry = PlayerCarry.Get();
  if (carry == nullptr) return;
  engine::Transform* car = Getter.Get() != nullptr ? &Getter->transform() : nullptr;
  // A full carry switches the arrow to the car, and it stays there until the carry is empty, not
  // merely until there is room. With room for 3, handing over one leaves 2 and the arrow still
  // shows the car; at 0 it turns back to the hobos.
  if (!carry->HaveSpace()) {
    ShowHobo = false;
    AimAt(car);
    return;
  }
  if (!ShowHobo && carry->isEmpty()) ShowHobo = true;
  if (!ShowHobo) {
    AimAt(car);
    return;
  }
  NearestHobo = FindNearestHobo();
  // With no hobo left to pick up, the arrow keeps its target.
  if (NearestHobo.Get() != nullptr) AimAt(NearestHobo.Get());
}

void PandemicIncident::LogIncidentEnd_Analytic() {
  if (_analyticsFeature != nullptr) _analyticsFeature->DetectIncidentCompleted(IncidentType, 1, HobosCount);
}

void PandemicIncident::LogIncidentFail_Analytic() {
  if (_analyticsFeature != nullptr) _analyticsFeature->DetectIncidentFailed(IncidentType, HobosCount);
}

// Takes effect at the next start, when StartRoutine reads the coefficient and DrawCheckpoints the
// percentages. Surplus entries on either side are ignored. With three checkpoints, goals of 10, 50
// and 90 end up as 10, 50 and 100, because the last is overwritten.
void PandemicIncident::SetDifficultyConfig(std::shared_ptr<PandemicDifficultyConfig> difficulty) {
  if (!difficulty) return;
  RewardCoeff = difficulty->RewardCoeff;
  for (size_t i = 0; i < difficulty->GoalsPercents.size() && i < Checkpoints.size(); ++i) {
    Checkpoints[i].GoalPercent = difficulty->GoalsPercents[i];
    if (i < difficulty->RewardsPercents.size()) Checkpoints[i].RewardPercent = difficulty->RewardsPercents[i];
  }
}

// Replaces the count, while the overload taking a number adds to it. Applied after that one, it
// discards what was added.
void PandemicIncident::AddHobosSpawnCount(std::shared_ptr<PandemicDifficultyConfig> difficulty) {
  if (difficulty) HobosSpawnCount = difficulty->FinalGoal;
}

void PandemicIncident::Describe(engine::Schema<PandemicIncident>& pandemic) {
  using Self = PandemicIncident;
  // "End" is bound to StartEnd, which drops the task that End returns. The casts pick one of the
  // two AddHobosSpawnCount overloads, whose address would otherwise be ambiguous.
  pandemic.Base<Incident>()
      .Field("PandemicRoom", &Self::PandemicRoom)
      .Field("PandemicHoboTag", &Self::PandemicHoboTag)
      .Field("PandemicHoboPrefabs", &Self::PandemicHoboPrefabs)
      .Field("SpawnPoints", &Self::SpawnPoints)
      .Field("WanderingPoints", &Self::WanderingPoints)
      .Field("HoboShowTime", &Self::HoboShowTime)
      .Field("HoboDespawnTime", &Self::HoboDespawnTime)
      .Field("SickAnimation", &Self::SickAnimation)
      .Field("DespawnAnimation", &Self::DespawnAnimation)
      .Field("Getter", &Self::Getter)
      .Field("MoneyStack", &Self::MoneyStack)
      .Field("Checkpoints", &Self::Checkpoints)
      .Field("HobosSpawnCount", &Self::HobosSpawnCount)
      .Field("SpawnCorrectingValue", &Self::SpawnCorrectingValue)
      .Field("MaxReward", &Self::MaxReward)
      .Field("RewardCoeff", &Self::RewardCoeff)
      .Field("RewardCorrectingValue", &Self::RewardCorrectingValue)
      .Field("RV_Banner", &Self::RV_Banner)
      .Field("RV_Config", &Self::RV_Config)
      .Field("IncidentTime", &Self::IncidentTime)
      .Service(&Self::_runtimeUIFeature)
      .Operation("End", &Self::StartEnd)
      .Operation("UpdateIncomeSlider", &Self::UpdateIncomeSlider)
      .Operation("MarkVisited", &Self::MarkVisited)
      .Operation("StartBlinking", &Self::StartBlinking)
      .Operation("GetRemainingHobos", &Self::GetRemainingHobos)
      .Operation("SetDifficultyConfig", &Self::SetDifficultyConfig)
      .Operation("AddHobosSpawnCount", static_cast<void (Self::*)(std::shared_ptr<PandemicDifficultyConfig>)>(
                                           &Self::AddHobosSpawnCount))
      .Operation("AddHobosSpawnCount", static_cast<void (Self::*)(int)>(&Self::AddHobosSpawnCount))
      .Operation("AddIncidentTime", &Self::AddIncidentTime);
}

}  // namespace game
