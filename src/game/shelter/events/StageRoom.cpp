/*
 * Runs concerts that sell tickets: a full ticket stack leads to one, directly on the first run and
 * through a countdown later. StartConcert resets the sale and sends a celebrity to its place, and
 * when the celebrity stops there PerformanceStart puts up the bar and watches for an empty stack.
 * UpdateIncomeSlider counts tickets, and reaching the last goal or emptying the stack leads to
 * FinishConcert, which settles the sale, clears the seats and pays out. The coroutines carry a run
 * number and look handles up again after waits, because the concert may end or objects vanish
 * meanwhile.
 */
#include "game/shelter/events/StageRoom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/OffScreenIndicator.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/economy/video_placements/PriceCalculator.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/framework/timers/CornerTimersFeature.h"
#include "game/kit/activators/RepetebleActivatorBase.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/helpers/NumbersExtended.h"
#include "game/kit/movement/Player.h"
#include "game/kit/timed/UI_CornerTimer.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/events/EventSlider.h"
#include "game/shelter/events/QueueAndStackActivator.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/points/Point.h"
#include "game/shelter/zones/EventActor.h"

namespace game {
namespace {

constexpr double kSellGapMs = 500;
constexpr double kAfterSaleMs = 750;
constexpr double kStandUpMs = 1800;

// Turns `turned` towards `target`, keeping its own height.
void FaceAtOwnHeight(engine::Transform& turned, engine::Vec3 target) {
  target.y = turned.position().y;
  // When the two points nearly coincide there is no direction to look in, so the object keeps its
  // rotation.
  if (glm::length(target - turned.position()) > 1e-4f) turned.LookAt(target);
}

}  // namespace

std::string StageRoom::TimeText(float seconds) {
  // Negative times show as 00:00. Minutes are not carried into hours: 125 seconds gives 02:05 and
  // 3600 gives 60:00.
  int whole = std::max(0, engine::SaturatingCast<int>(seconds));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void StageRoom::OnCreated() {
  if (StackManager* stack = ticketStack.Get()) {
    engine::Handle<engine::Thing> self(this);
    // `full_` also tells whether the stage is listening for a full stack: StartConcert clears it
    // and FinishConcert subscribes again only when it is empty.
    full_ = stack->OnFull.AddOwned(self, [this] { OnTicketStackFull(); });
    added_ = stack->OnAdded.AddOwned(self, [this] { CheckBlinking(); });
    removed_ = stack->OnRemoved.AddOwned(self, [this] { CheckBlinking(); });
  }
  if (engine::WorldText* text = TimerText.Get()) text->object().SetActive(false);
  occupants_.resize(SittingPoints.size());
}

void StageRoom::OnEnabled() {
  // The test of `sceneLeave_` keeps a second enable from subscribing twice.
  if (_sceneFeature != nullptr && !sceneLeave_)
    sceneLeave_ = _sceneFeature->BeforeSceneLoaded.AddOwned(engine::Handle<engine::Thing>(this),
                                                            [this] { BeforeSceneLoaded(); });
}

void StageRoom::OnDisabled() {
  if (_sceneFeature != nullptr && sceneLeave_) _sceneFeature->BeforeSceneLoaded.Remove(sceneLeave_);
  sceneLeave_ = {};
}

void StageRoom::OnDestroyed() {
  // Running OnDisabled again is harmless, because it clears `sceneLeave_` and removes nothing when
  // that is empty. The corner timer and the bar are separate objects, so they are destroyed
  // explicitly.
  OnDisabled();
  DestroyCornerTimer();
  if (EventSlider* bar = eventSlider.Get()) world().Destroy(bar->object());
  if (auto* analytics = _analyticsFeature; analytics != nullptr && eventActive)
    analytics->IsStarEventStarted = false;
}

void StageRoom::BeforeSceneLoaded() {
  if (countdownRoutine_.state() || isTimerSpawned) StopDelayTimer();
}

void StageRoom::OnTicketStackFull() {
  // On the first run the full stack goes straight to the incident scheduler. Later it only raises
  // OnFull, and what follows is up to the listeners.
  if (firstRun) {
    if (IncidentsManager* scheduler = IncidentsManager::Instance(world())) scheduler->InstantStartEvent(this);
    return;
  }
  OnFull.Invoke();
}

bool StageRoom::TryStartEvent(IncidentsManager* by) {
  // The scheduler is remembered even if the start is refused, as DeactivateEvent falls back on it
  // when the world has no instance.
  manager = by;
  StackManager* stack = ticketStack.Get();
  if (stack == nullptr || !stack->isFull()) return false;
  if (firstRun) {
    StartConcert();
  } else {
    StartDelayTimer();
  }
  // The scheduler is marked busy through the countdown and the concert; FinishConcert frees it in
  // its last step through DeactivateEvent.
  if (by != nullptr) by->SetBusy();
  return true;
}

void StageRoom::DeactivateEvent() {
  IncidentsManager* scheduler = IncidentsManager::Instance(world());
  if (scheduler == nullptr) scheduler = manager.Get();
  if (scheduler != nullptr) scheduler->SetFree();
}

// --- Countdown -----------------------------------------------------------------------------

void StageRoom::ShowCountdown(float seconds) {
  std::string text = TimeText(seconds);
  if (engine::WorldText* label = TimerText.Get()) label->SetText(text);
  if (UI_CornerTimer* corner = cornerTimer.Get()) corner->UpdateTimerUI(text);
}

void StageRoom::SpawnCornerTimer() {
  // A name shorter than two characters means the stage has no corner timer. `isTimerSpawned`
  // prevents a second one while the first is up.
  if (cornerTimerName.size() < 2 || isTimerSpawned || _cornerTimersFeature == nullptr) return;
  engine::Object* made = _cornerTimersFeature->SpawnCornerTimer(cornerTimerName);
  if (made == nullptr) return;
  cornerTimer = made->GetComponent<UI_CornerTimer>();
  isTimerSpawned = true;
}

void StageRoom::DestroyCornerTimer() {
  if (UI_CornerTimer* corner = cornerTimer.Get()) world().Destroy(corner->object());
  cornerTimer = {};
  isTimerSpawned = false;
}

void StageRoom::StartDelayTimer() {
  // The corner timer has to exist before the countdown runs, since Countdown starts its display. A
  // countdown already under way is stopped, so that two never run side by side.
  SpawnCornerTimer();
  countdownRoutine_.Stop();
  countdownHeld_ = false;
  countdownRoutine_ = Countdown(TimeBeforeConcertStart);
}

engine::Task StageRoom::Countdown(float seconds) {
  countdown = seconds;
  if (UI_CornerTimer* corner = cornerTimer.Get()) corner->StartTimerDisplay();
  if (engine::WorldText* label = TimerText.Get()) label->object().SetActive(true);
  // Each pass shows the time, waits one game second and takes one off. From 3 it shows 3, 2 and 1
  // and then starts the concert; from zero or less it starts without waiting.
  while (countdown > 0) {
    ShowCountdown(countdown);
    co_await engine::GameSeconds(1);
    countdown -= 1;
  }
  InstantStartConcert();
}

void StageRoom::StopDelayTimer() {
  if (!object().activeInHierarchy() || !countdownRoutine_.state()) return;
  // The remaining time is saved before the routine stops, and ResumeDelayTimer starts a new
  // countdown from it. Stopped at 42, it goes on from 42.
  stopedCountdown = countdown;
  // Only a countdown cut short can go on later; one that ran out has started its concert.
  countdownHeld_ = countdownRoutine_.IsRunning() && countdown > 0;
  countdownRoutine_.Stop();
  DestroyCornerTimer();
}

void StageRoom::ResumeDelayTimer() {
  if (!object().activeInHierarchy() || !countdownRoutine_.state() || !countdownHeld_) return;
  // Clearing the flag makes a second resume do nothing until another countdown has been cut short.
  countdownHeld_ = false;
  SpawnCornerTimer();
  countdownRoutine_ = Countdown(stopedCountdown);
}

void StageRoom::InstantStartConcert() {
  if (engine::WorldText* label = TimerText.Get()) label->object().SetActive(false);
  ShowCountdown(0);
  // The corner timer gets its EventStart before StopDelayTimer, which destroys it.
  if (UI_CornerTimer* corner = cornerTimer.Get()) corner->EventStart();
  StartConcert();
  StopDelayTimer();
}

// --- Concert -------------------------------------------------------------------------------

void StageRoom::UpdateRewardsByManager() {
  RewardManager* rewards = RewardManager::Instance(world());
  // Without a reward manager the rewards are worked out from a money bag of 0.
  UpdateRewardsFromMoneyBag(ticketCheckpoints, rewards != nullptr ? rewards->GetMoneyBagValue() : 0,
                            "CalculatedReward in Fundraising(Stage): ");
}

void StageRoom::StartConcert() {
  if (eventActive) return;
  UpdateRewardsByManager();
  eventActive = true;
  // The number goes with this concert's coroutines and is handed to StillRunning after their
  // waits, so that one left over from an earlier concert does not act on this one.
  int run = ++run_;
  if (QueueAndStackActivator* reception = QueueActivator.Get())
    reception->defaultAdd = config ? config->ReceptionistWorkSpeed : StageEventConfig().ReceptionistWorkSpeed;
  if (RepetebleActivatorBase* audience = HobosSpawnerActivator.Get()) audience->StartUpdating();
  StackManager* stack = ticketStack.Get();
  // While a concert runs, a refilled stack must not ask for another one. FinishConcert puts the
  // handler back.
  if (stack != nullptr && full_) stack->OnFull.Remove(full_);
  full_ = {};
  // The counters are reset before the ticket handler is added below, so tickets added from then on
  // count towards this concert.
  supplyCount = 0;
  selledTickets = 0;
  progress.Reset();
  static_cast<void>(SpawnNextCelebrity(run));
  if (stack != nullptr)
    counter_ = stack->OnAdded.AddOwned(engine::Handle<engine::Thing>(this), [this] { UpdateIncomeSlider(); });
  OnCelebritySpawned.Invoke();
  if (_analyticsFeature != nullptr) _analyticsFeature->IsStarEventStarted = true;
  firstRun = false;
}

engine::Task StageRoom::SpawnNextCelebrity(int run) {
  const std::vector<int>* order = config ? &config->celebritySpawnOrder : nullptr;
  if (Celebrities.empty() || order == nullptr || order->empty()) co_return;
  // `currentCelebrityIndex` is a position in the spawn order, whose entries are indexes into
  // Celebrities. With the order 2, 0, 1 successive concerts use celebrities 2, 0 and 1, and then 2
  // again.
  if (currentCelebrityIndex >= static_cast<int>(order->size())) {
    currentCelebrityIndex = 0;
    engine::Log::Info("Restarting celebrity spawn cycle from the beginning.");
  }
  int entry = (*order)[static_cast<size_t>(currentCelebrityIndex)];
  if (entry < 0 || entry >= static_cast<int>(Celebrities.size())) {
    engine::Log::Warning("Invalid celebrity index in spawn order: {}", entry);
    // The position moves on past a bad entry too; otherwise each later concert would stop at the
    // same one.
    ++currentCelebrityIndex;
    co_return;
  }
  LastUsed = Celebrities[static_cast<size_t>(entry)];
  ++currentCelebrityIndex;
  engine::Transform* spawnPoint = CelebritieSpawnPoint.Get();
  if (spawnPoint == nullptr) {
    engine::Log::Error("CelebritieSpawnPoint is not assigned.");
    co_return;
  }
  CameraManager* camera = CameraManager::Instance(world());
  if (camera != nullptr) camera->ShowAndBack(spawnPoint, delayBeforeCelebritySpawn + 0.5f);
  co_await engine::RealSeconds(std::max(0.0f, delayBeforeCelebritySpawn));
  // A concert that ended in the meantime gets no celebrity.
  if (!StillRunning(run) || CelebritieSpawnPoint.Get() == nullptr) co_return;
  auto* assets = world().services.Get<engine::Assets>();
  engine::Object* celebrity = assets != nullptr
                                  ? assets->Instantiate(LastUsed->Celebrity, CelebritieSpawnPoint->position(),
                                                        engine::Quat(1, 0, 0, 0))
                                  : nullptr;
  BotNavigation* walker = celebrity != nullptr ? celebrity->GetComponent<BotNavigation>() : nullptr;
  // `lastBot` is also what SetHobo tests: without a celebrity, arriving hobos are sent to the
  // exit.
  lastBot = walker;
  if (walker == nullptr) co_return;
  camera = CameraManager::Instance(world());
  if (firstRun) {
    if (camera != nullptr) camera->Show(&walker->transform());
    firstRun = false;
  }
  // During the performance the reception's display replaces the stack's; FinishConcert swaps them
  // back.
  if (engine::Object* reception = ReceptionSlider.Get()) reception->SetActive(true);
  if (engine::Object* stackDisplay = StackSlider.Get()) stackDisplay->SetActive(false);
  // The listener stays on the celebrity, so it may fire again when the celebrity stops after
  // walking to the exit. PerformanceStart then ends at its StillRunning check, as the concert is
  // over by that time.
  walker->onStop.AddListener(engine::Handle<engine::Thing>(this),
                             [this, run] { static_cast<void>(PerformanceStart(run)); });
  walker->GoTo(targetPoint.Get());
}

engine::Task StageRoom::PerformanceStart(int run) {
  if (!StillRunning(run)) co_return;
  BotNavigation* walker = lastBot.Get();
  if (walker != nullptr) {
    if (auto* animator = walker->object().GetComponentInChildren<engine::Animator>(true))
      animator->SetTrigger("Act");
    FaceAtOwnHeight(walker->transform(), transform().position());
    if (auto* marker = walker->object().GetComponentInChildren<engine::OffScreenIndicator>(true))
      marker->SetEnabled(false);
  }
  // Waits in steps of one second for the player to enter, for at most kPlayerWaitSeconds, and then
  // starts without the player. The first run does not wait, and a concert that ends meanwhile
  // stops the coroutine.
  for (int waited = 0; !PlayerInRoom && !firstRun && waited < kPlayerWaitSeconds; ++waited) {
    co_await engine::RealSeconds(1);
    if (!StillRunning(run)) co_return;
  }
  OnEventStarted.Invoke();
  if (_runtimeUIFeature != nullptr) {
    if (engine::Object* made = _runtimeUIFeature->GenerateUIElement(SliderPath, UI_Priority::Middle))
      eventSlider = made->GetComponent<EventSlider>();
  }
  if (EventSlider* bar = eventSlider.Get())
    bar->SetCheckpointValue(ticketCheckpoints, EventSliderType::WithTickets);
  // Everything the finish reads is in place before the stack's tickets are counted, since
  // counting may reach the last goal and finish at once.
  StackManager* stack = ticketStack.Get();
  if (stack != nullptr)
    empty_ = stack->OnEmpty.AddOwned(engine::Handle<engine::Thing>(this), [this] { StartFinish(); });
  SaveCurrentTime();
  // The number of performances is kept in the preferences, so it outlasts the scene; FinishConcert
  // reads it back for the analytics.
  if (auto* preferences = world().services.Get<engine::IPreferences>())
    preferences->SetInt(PlayedKey, preferences->GetInt(PlayedKey, 0) + 1);
  // The count is taken once before the loop. StillRunning ends the loop early when a counted
  // ticket reaches the last goal and the finish clears `eventActive`.
  int inStack = stack != nullptr ? stack->Count() : 0;
  for (int i = 0; i < inStack && StillRunning(run); ++i) UpdateIncomeSlider();
}

void StageRoom::UpdateIncomeSlider() {
  ++selledTickets;
  progress.Advance(ticketCheckpoints, selledTickets);
  // Further tickets past the last goal call StartFinish again, which does no harm because
  // FinishConcert returns when `eventActive` is already false. The bar is looked up after that
  // call, not before it.
  if (selledTickets >= LastGoal()) StartFinish();
  if (EventSlider* bar = eventSlider.Get()) bar->UpdateSliderValue(selledTickets);
}

void StageRoom::SaveCurrentTime() { savedTime = world().clock ? world().clock->UtcNow() : engine::Ticks(0); }

int StageRoom::GetSecondsSinceSaved() const {
  // Gives -1 when no time was saved or there is no clock. Part seconds are dropped: 9.8 seconds
  // gives 9.
  if (!savedTime || !world().clock) return -1;
  engine::Ticks elapsed = world().clock->UtcNow() - *savedTime;
  return engine::SaturatingCast<int>(std::floor(static_cast<double>(elapsed) / engine::kTicksPerSecond));
}

engine::Task StageRoom::FinishConcert() {
  if (!eventActive) co_return;
  // Cleared before anything else, so that a second call, or a coroutine of this run waking from a
  // wait, finds the concert over.
  eventActive = false;
  StackManager* stack = ticketStack.Get();
  if (stack != nullptr) {
    // With both handlers gone, selling the stack down to nothing does not ask for another finish,
    // and from here the count moves through the explicit UpdateIncomeSlider calls below.
    if (empty_) stack->OnEmpty.Remove(empty_);
    if (counter_) stack->OnAdded.Remove(counter_);
  }
  empty_ = {};
  counter_ = {};
  int lastGoal = LastGoal();
  // These values are read before any wait, because the sales below change the count and the
  // earnings. With a last goal of 30 and 22 tickets sold, `missing` is 8. The elapsed time
  // likewise leaves out the sell-off and the banner.
  int missing = lastGoal - selledTickets;
  int earnedBefore = progress.earnedMoney;
  int ticketsBefore = selledTickets;
  int seconds = GetSecondsSinceSaved();
  int grade = progress.currentCheckpointIndex;
  auto* preferences = world().services.Get<engine::IPreferences>();
  int played = preferences != nullptr ? preferences->GetInt(PlayedKey, 0) : 0;
  bool prolong = false;
  engine::Handle<engine::Collider> input = CarryInputCollider;
  // The lambda refers to the local `input`, which lives in the coroutine's frame and so stays
  // valid across the waits. The handle is checked at each call.
  auto enableInput = [&input](bool on) {
    if (engine::Collider* collider = input.Get()) collider->SetEnabled(on);
  };
  QueueAndStackActivator* reception = QueueActivator.Get();
  bool showOffer = config ? config->ShowCapacityBoostWhenLose : StageEventConfig().ShowCapacityBoostWhenLose;

  if (selledTickets >= lastGoal) {
    enableInput(false);
    // The number is fixed before selling, so tickets leaving the stack do not shorten the loop.
    // Four tickets take 4 × 500 ms plus 750 ms, 2.75 seconds in all.
    int left = stack != nullptr ? stack->Count() : 0;
    for (int i = 0; i < left; ++i) {
      UpdateIncomeSlider();
      // The reception is looked up for each ticket because it may be destroyed during the wait.
      if ((reception = QueueActivator.Get()) != nullptr) reception->Serve(&transform());
      co_await engine::RealMilliseconds(kSellGapMs);
    }
    // An offer to buy the missing tickets is made only when at least one supply was counted, the
    // settings allow it, and both the banner and its config exist. Otherwise `prolong` stays false
    // and the loss stands.
    co_await engine::RealMilliseconds(kAfterSaleMs);
  } else if (supplyCount > 0 && showOffer) {
    RewardedVideoBannerManager* banner = RV_Banner.Get();
    RewardedVideoConfig* offer = RV_Config.Get();
    if (banner != nullptr && offer != nullptr) {
      offer->Config().CurrencyCost = PriceCalculator::PriceCalculate(selledTickets, lastGoal);
      // The text shows what the purchase adds, such as +8 when 22 of 30 tickets were sold; the
      // price comes from the same two numbers.
      offer->Config().DescriptionText = "+" + std::to_string(missing);
      prolong = co_await banner->ShowBannerWithResult(offer);
    }
    enableInput(false);
    if (!prolong) {
      engine::Log::Info("Buy Tickets Banner False");
    } else if (SpawnAndStack* extra = TicketStack.Get()) {
      Vector3Int capacity = extra->Size;
      // The stack becomes a single column with room for exactly the missing tickets, which are
      // then added and sold one by one.
      extra->SetStackSize(Vector3Int{1, missing, 1});
      extra->AddWithoutLimit(missing);
      for (int i = 0; i < missing; ++i) {
        UpdateIncomeSlider();
        if ((reception = QueueActivator.Get()) != nullptr) reception->Serve(&transform());
        co_await engine::RealMilliseconds(kSellGapMs);
      }
      if ((extra = TicketStack.Get()) != nullptr)
        extra->SetStackSize(Vector3Int{1, capacity.x * capacity.y * capacity.z, 1});
    }
  }

  if (RepetebleActivatorBase* audience = HobosSpawnerActivator.Get()) audience->EndUpdating();
  OnEventFinished.Invoke();
  if (engine::Object* receptionDisplay = ReceptionSlider.Get()) receptionDisplay->SetActive(false);
  if (engine::Object* stackDisplay = StackSlider.Get()) stackDisplay->SetActive(true);
  if (EventSlider* bar = eventSlider.Get()) world().Destroy(bar->object());
  eventSlider = {};
  if (_analyticsFeature != nullptr) {
    // Tickets and earnings from before the extra sale are reported apart from what that sale
    // added, which is the difference of the two earnings.
    _analyticsFeature->LogStarEventStart(ticketsBefore, earnedBefore, "soft", supplyCount, prolong,
                                         progress.earnedMoney - earnedBefore, seconds, played, grade);
    _analyticsFeature->IsStarEventStarted = false;
  }
  if (LastUsed && LastUsed->SceneEnviroment.Get() != nullptr) LastUsed->SceneEnviroment->SetActive(false);
  if ((stack = ticketStack.Get()) != nullptr && !full_) {
    full_ = stack->OnFull.AddOwned(engine::Handle<engine::Thing>(this), [this] { OnTicketStackFull(); });
    // The stack may have been filled while nothing was listening, and that event will not come
    // again, so the state is tested directly.
    if (stack->isFull()) OnTicketStackFull();
  }
  co_await NumbersExtended::AsyncWait(world(), 1);
  // The count is read afresh here, so a purchase that reached the goal brings no capacity offer.
  if (selledTickets < lastGoal && supplyCount > 0) StartCapacityRV();
  for (size_t seat = 0; seat < SittingPoints.size(); ++seat) {
    co_await engine::RealSeconds(world().random.Range(0.1f, 0.25f));
    // The task is not awaited, so guests get up 0.1 to 0.25 seconds apart although each takes 1.8
    // seconds to stand. Empty seats return at once.
    static_cast<void>(ClearPoint(seat));
  }
  enableInput(true);
  if (BotNavigation* celebrity = lastBot.Get()) celebrity->GoToExit();
  // From here SetHobo turns new guests away, until another celebrity has been spawned.
  lastBot = {};
  engine::Log::Info("Earned money: {}", progress.earnedMoney);
  if (MoneyStack* payout = moneyStack.Get())
    payout->Add(
        engine::SaturatingCast<int>(rewardStackMultiplier * static_cast<float>(progress.earnedMoney)));
  DeactivateEvent();
}

// --- Audience ------------------------------------------------------------------------------

engine::Object* StageRoom::SeatOccupant(size_t seat) const {
  return seat < occupants_.size() ? occupants_[seat].Get() : nullptr;
}

void StageRoom::SetHobo(EventActor* hobo) {
  if (hobo == nullptr) return;
  BotNavigation* walker = hobo->Navigation();
  if (lastBot.Get() == nullptr) {
    if (walker != nullptr) walker->GoToExit();
    return;
  }
  // Brings the occupants back in step with SittingPoints, whose indexes they share.
  occupants_.resize(SittingPoints.size());
  std::optional<size_t> seat;
  for (size_t i = 0; i < SittingPoints.size(); ++i) {
    if (SittingPoints[i].Get() != nullptr && SeatOccupant(i) == nullptr) {
      seat = i;
      break;
    }
  }
  if (!seat && !UsedPoints.empty()) {
    // With no seat empty, the one at the front of UsedPoints is cleared and given away. After
    // seats 0, 1 and 2 were filled in that order, a fourth guest gets seat 0 and the list becomes
    // 1, 2, 0. ClearPoint empties the seat's records before its first wait, so they can be filled
    // again here.
    seat = UsedPoints.front();
    static_cast<void>(ClearPoint(*seat));
  }
  if (!seat || SittingPoints[*seat].Get() == nullptr) return;
  Point& point = *SittingPoints[*seat];
  point.SetBusy();
  occupants_[*seat] = &hobo->object();
  if (walker != nullptr) {
    // Listeners from earlier walks are dropped, such as those Queue::SendToPoint adds, so that
    // arriving at the seat runs just the sitting step.
    walker->onStop.RemoveAllListeners();
    engine::Handle<EventActor> sitting(hobo);
    walker->onStop.AddListener(engine::Handle<engine::Thing>(this), [this, sitting] {
      EventActor* seated = sitting.Get();
      if (seated == nullptr) return;
      HobbosSitAnimation.Set(seated->object().GetComponentInChildren<engine::Animator>(true));
      if (BotNavigation* celebrity = lastBot.Get())
        FaceAtOwnHeight(seated->transform(), celebrity->transform().position());
    });
    walker->GoTo(point.target.Get());
  }
  UsedPoints.push_back(*seat);
  hobo->SetFree();
}

engine::Task StageRoom::ClearPoint(size_t seat) {
  engine::Object* occupant = SeatOccupant(seat);
  if (occupant == nullptr) co_return;
  engine::Handle<EventActor> hobo(occupant->GetComponent<EventActor>());
  // The seat is released before the guest has stood up, so another can be sent there during the
  // wait below.
  if (Point* point = SittingPoints[seat].Get()) point->SetFree();
  occupants_[seat] = {};
  std::erase(UsedPoints, seat);
  EventActor* standing = hobo.Get();
  if (standing == nullptr) co_return;
  // Without this the sitting listener would run again when the guest next stops, for instance at
  // the exit.
  if (BotNavigation* walker = standing->Navigation()) walker->onStop.RemoveAllListeners();
  HobbosStandAnimation.Set(standing->object().GetComponentInChildren<engine::Animator>(true));
  co_await engine::RealMilliseconds(kStandUpMs);
  if ((standing = hobo.Get()) == nullptr) co_return;
  if (BotNavigation* walker = standing->Navigation()) walker->GoToExit();
}

// --- Settings and offers -------------------------------------------------------------------

void StageRoom::TryAddSupplyCount() {
  // The flag is used up by the count, so calling this repeatedly after one pick-up adds a single
  // supply.
  if (!tookNewTickets) return;
  ++supplyCount;
  tookNewTickets = false;
}

void StageRoom::CheckBlinking() {
  EventSlider* bar = eventSlider.Get();
  StackManager* stack = ticketStack.Get();
  if (!eventActive || bar == nullptr || stack == nullptr) return;
  // The threshold itself counts as low: with a threshold of 3 the bar blinks at 3 tickets and
  // stops at 4.
  if (stack->Count() <= WarningThreshold) {
    bar->StartBlinking();
  } else {
    bar->StopBlinking();
  }
}

void StageRoom::SetDifficultyConfig(std::shared_ptr<StageDifficultyConfig> difficulty) {
  if (!difficulty) return;
  for (size_t i = 0;
       i < difficulty->Goals.size() && i < difficulty->Rewards.size() && i < ticketCheckpoints.size(); ++i) {
    ticketCheckpoints[i].goal = difficulty->Goals[i];
    ticketCheckpoints[i].coeff = difficulty->Rewards[i];
  }
}

void StageRoom::SetGoalIndexForChange(int index) {
  if (index >= 0 && index < static_cast<int>(ticketCheckpoints.size())) {
    currentRewardIndex = index;
    return;
  }
  // A bad index drops the earlier choice, so a following SetGoal is refused instead of changing
  // the checkpoint chosen before.
  currentRewardIndex = -1;
  engine::Log::Info("Invalid checkpoint index on setting goal index");
}

void StageRoom::SetGoal(int goal) {
  if (currentRewardIndex < 0 || currentRewardIndex >= static_cast<int>(ticketCheckpoints.size())) {
    engine::Log::Info("Invalid checkpoint index on setting goal");
    return;
  }
  ticketCheckpoints[static_cast<size_t>(currentRewardIndex)].goal = goal;
}

void StageRoom::StartCapacityRV() {
  engine::Transform* player = Player::GetTransform(world());
  Carry* carry = player != nullptr ? player->object().GetComponent<Carry>() : nullptr;
  RewardedVideoBannerManager* banner = RV_Banner.Get();
  // The capacity offer appears only if the player's carrying can still be upgraded.
  if (carry != nullptr && carry->CanUpgrade && banner != nullptr && RVCapacity_Config.Get() != nullptr)
    banner->ShowBanner(RVCapacity_Config.Get());
}

void StageRoom::Describe(engine::Schema<StageRoom>& stage) {
  using Self = StageRoom;
  // Two field names differ by case alone and hold different types: `ticketStack` is the
  // StackManager whose events drive the concert, and `TicketStack` is the SpawnAndStack that
  // receives bought tickets. The operation FinishConcert is bound to StartFinish, not to the
  // coroutine itself.
  stage.Base<BaseController<StageEventConfig>>()
      .Field("rewardStackMultiplier", &Self::rewardStackMultiplier)
      .Field("ticketStack", &Self::ticketStack)
      .Field("TicketStack", &Self::TicketStack)
      .Field("moneyStack", &Self::moneyStack)
      .Field("TimeBeforeConcertStart", &Self::TimeBeforeConcertStart)
      .Field("ticketCheckpoints", &Self::ticketCheckpoints)
      .Field("StackSlider", &Self::StackSlider)
      .Field("ReceptionSlider", &Self::ReceptionSlider)
      .Field("TimerText", &Self::TimerText)
      .Field("cornerTimerName", &Self::cornerTimerName)
      .Field("RV_Banner", &Self::RV_Banner)
      .Field("RV_Config", &Self::RV_Config)
      .Field("RVCapacity_Config", &Self::RVCapacity_Config)
      .Field("CelebritieSpawnPoint", &Self::CelebritieSpawnPoint)
      .Field("delayBeforeCelebritySpawn", &Self::delayBeforeCelebritySpawn)
      .Field("Celebrities", &Self::Celebrities)
      .Field("targetPoint", &Self::targetPoint)
      .Field("HobosSpawnerActivator", &Self::HobosSpawnerActivator)
      .Field("QueueActivator", &Self::QueueActivator)
      .Field("CarryInputCollider", &Self::CarryInputCollider)
      .Field("SittingPoints", &Self::SittingPoints)
      .Field("HobbosSitAnimation", &Self::HobbosSitAnimation)
      .Field("HobbosStandAnimation", &Self::HobbosStandAnimation)
      .Field("OnCelebritySpawned", &Self::OnCelebritySpawned)
      .Field("OnEventStarted", &Self::OnEventStarted)
      .Field("OnEventFinished", &Self::OnEventFinished)
      .Field("OnFull", &Self::OnFull)
      .Field("WarningThreshold", &Self::WarningThreshold)
      .Service(&Self::_runtimeUIFeature)
      .Service(&Self::_cornerTimersFeature)
      .Service(&Self::_sceneFeature)
      .Service(&Self::_analyticsFeature)
      .Operation("SetFirstRun", &Self::SetFirstRun)
      .Operation("SetPlayerInRoom", &Self::SetPlayerInRoom)
      .Operation("SetTookNewTickets", &Self::SetTookNewTickets)
      .Operation("TryAddSupplyCount", &Self::TryAddSupplyCount)
      .Operation("SetHobo", &Self::SetHobo)
      .Operation("InstantStartConcert", &Self::InstantStartConcert)
      .Operation("StartConcert", &Self::StartConcert)
      .Operation("StartDelayTimer", &Self::StartDelayTimer)
      .Operation("StopDelayTimer", &Self::StopDelayTimer)
      .Operation("ResumeDelayTimer", &Self::ResumeDelayTimer)
      .Operation("SetDifficultyConfig", &Self::SetDifficultyConfig)
      .Operation("SetGoalIndexForChange", &Self::SetGoalIndexForChange)
      .Operation("SetGoal", &Self::SetGoal)
      .Operation("UpdateRewardsByManager", &Self::UpdateRewardsByManager)
      .Operation("StartCapacityRV", &Self::StartCapacityRV)
      .Operation("CheckBlinking", &Self::CheckBlinking)
      .Operation("SaveCurrentTime", &Self::SaveCurrentTime)
      .Operation("GetSecondsSinceSaved", &Self::GetSecondsSinceSaved)
      .Operation("FinishConcert", &Self::StartFinish);
}

}  // namespace game
