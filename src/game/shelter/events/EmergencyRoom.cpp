/*
 * Runs a timed event in which patients are brought to beds and healed for money. StartEvent resets
 * the counters, waits out a lead-in and launches patients for the active beds; SetPatient gives an
 * arrival a bed and a ride, and each cure a bed reports reaches UpdateIncomeSlider, which launches
 * the next patient or finishes the event. Frame finishes it when time is up. FinishEvent settles
 * the patients that are left, pays what progress has earned and frees the manager. StartEvent
 * needs eventActive to be false and FinishEvent needs it to be true, so repeated calls do nothing.
 */
#include "game/shelter/events/EmergencyRoom.h"

#include <string>

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/IDailyTaskProgress.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/kit/actions/Spawner.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/timed/UI_Timer.h"
#include "game/shelter/events/EventSlider.h"
#include "game/shelter/events/MedicalBed.h"
#include "game/shelter/events/PathTween.h"
#include "game/shelter/events/PatientActor.h"
#include "game/shelter/events/Queue.h"
#include "game/shelter/events/TweenAnimation.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/zones/EventActor.h"

namespace game {
namespace {

constexpr double kLeadInSeconds = 2;
constexpr double kBedLaunchSeconds = 1;
constexpr double kProlongStepMs = 50;
constexpr double kPayoutDelayMs = 400;
constexpr float kOnBedSeconds = 1;

int Preference(engine::World& world, std::string_view key) {
  auto* preferences = world.services.Get<engine::IPreferences>();
  return preferences != nullptr ? preferences->GetInt(key, 0) : 0;
}

void AddToPreference(engine::World& world, std::string_view key) {
  if (auto* preferences = world.services.Get<engine::IPreferences>())
    preferences->SetInt(key, preferences->GetInt(key, 0) + 1);
}

}  // namespace

void EmergencyRoom::OnCreated() {
  if (!TypeOfMedicine.empty()) LastMedicine = TypeOfMedicine.front();
  OnAwake.Invoke();
}

void EmergencyRoom::OnDestroyed() {
  // The overlay lives on the run's interface: it must not outlive the room.
  RedScreenDeactivate();
  if (EventSlider* bar = _eventSlider.Get()) world().Destroy(bar->object());
}

void EmergencyRoom::Frame(float dt) {
  auto& input = world().GetSystem<engine::Input>();
  if (input.GetKeyDown("1")) StartEventNow();
  if (input.GetKeyDown("2")) FinishEventNow(false);
  if (!eventActive) return;
  // The frame that takes the timer to 0 or below only subtracts; the event ends on the next one.
  // FinishEvent then finds no time left and reports the full duration.
  if (eventTimer > 0) {
    eventTimer -= dt;
  } else {
    FinishEventNow(false);
  }
}

bool EmergencyRoom::Check() const { return object().activeInHierarchy() && !eventActive; }

bool EmergencyRoom::TryStartEvent(IncidentsManager* by) {
  // The manager is remembered even when the start is refused, so DeactivateEvent and FinishEvent
  // free whoever asked last.
  manager = by;
  bool can = Check();
  if (can) {
    StartEventNow();
    if (by != nullptr) by->SetBusy();
  }
  return can;
}

void EmergencyRoom::DeactivateEvent() {
  if (IncidentsManager* scheduler = manager.Get()) scheduler->SetFree();
}

int EmergencyRoom::LastGoal() const {
  // The last goal doubles as the number of patients the event brings, so goals have to rise along
  // the list. Without checkpoints it is 0: no new patient is launched, and the first cure finishes
  // the event.
  return patientCheckpoints.empty() ? 0 : patientCheckpoints.back().goal;
}

void EmergencyRoom::UpdateRewardsByManager() {
  // Without a RewardManager the bag counts as 0 and the rewards stay as they are. With a bag above
  // 0, a reward put in through SetReward is overwritten here.
  RewardManager* rewards = RewardManager::Instance(world());
  UpdateRewardsFromMoneyBag(patientCheckpoints, rewards != nullptr ? rewards->GetMoneyBagValue() : 0,
                            "CalculatedReward in Emergency: ");
}

engine::Task EmergencyRoom::StartEvent() {
  if (eventActive) co_return;
  // The number of this run is kept so that StillRunning can be asked about it after each wait: the
  // event may have been finished, and another started, in the meantime.
  int run = ++run_;
  if (_dailyTaskFeature != nullptr) _dailyTaskFeature->TryProgressTask("emergency_participation", 1);
  visitedEmergency = false;
  UpdateRewardsByManager();
  progress.Reset();
  spawnedPatients = 0;
  curedPatients = 0;
  activeBedCount = 0;
  for (const auto& bed : BedPoints) {
    if (bed.Get() != nullptr && bed->isActive) ++activeBedCount;
  }
  float duration = config ? config->EventDurationInSeconds : EmergencyEventConfig().EventDurationInSeconds;
  // This timer already runs during the lead-in, so the lead-in is added on top. With the default
  // 60 s it starts at 62, while the bar's timer starts at 60 after the 2 s wait, and both run out
  // at about the same time.
  eventTimer = duration + static_cast<float>(kLeadInSeconds);
  eventActive = true;
  OnEventStarted.Invoke();

  co_await engine::RealSeconds(kLeadInSeconds);
  if (!StillRunning(run)) co_return;
  AddToPreference(world(), PlayedKey);
  for (const auto& handle : BedPoints) {
    MedicalBed* bed = handle.Get();
    if (bed == nullptr || !bed->isActive) continue;
    // The connection is stored beside its bed so that RemoveCureHandlers can undo it when the
    // event ends. If it stayed, the next event would add a second listener and one cure would
    // count twice.
    cureHandlers_.emplace_back(handle, bed->OnPatientCured.AddListener(engine::Handle<engine::Thing>(this),
                                                                       [this] { UpdateIncomeSlider(); }));
    bed->SetLampActive(true);
  }
  CameraManager* camera = CameraManager::Instance(world());
  if (camera != nullptr && PatientSpawnerActivator.Get() != nullptr)
    camera->ShowAndBack(&PatientSpawnerActivator->transform());
  if (_runtimeUIFeature != nullptr) {
    if (engine::Object* made = _runtimeUIFeature->GenerateUIElement(SliderPath, UI_Priority::Middle))
      _eventSlider = made->GetComponent<EventSlider>();
  }
  // The money bag may have changed during the lead-in, so the rewards are worked out again just
  // before the bar takes the checkpoints.
  UpdateRewardsByManager();
  if (EventSlider* bar = _eventSlider.Get()) {
    bar->SetCheckpointValue(patientCheckpoints, EventSliderType::WithHobo);
    bar->ShowTimer();
    if (UI_Timer* timer = bar->Timer.Get()) timer->TimerToZero(duration);
  }
  for (int i = 0; i < activeBedCount; ++i) {
    if (i == 0 && camera != nullptr && !BedPoints.empty() && BedPoints.front().Get() != nullptr) {
      camera->AddToShowList(&BedPoints.front()->transform());
      camera->ShowManyFromShowList();
    }
    TryNextPatientLaunch();
    co_await engine::RealSeconds(kBedLaunchSeconds);
    if (!StillRunning(run)) co_return;
  }
  // One more waits in the line, unless early cures have already brought every patient.
  if (activeBedCount < LastGoal() && spawnedPatients < LastGoal()) NextPatientLaunch();
  OnPatientsSpawned.Invoke();
}

void EmergencyRoom::NextPatientLaunch() {
  if (!eventActive) return;
  ++spawnedPatients;
  if (MultipleSpawner* spawner = PatientSpawnerActivator.Get()) spawner->Activate();
}

// Moves the line on by one patient and keeps a spare waiting while the goal allows it. Take a goal
// of 5 and 3 active beds, with launched patients entering the line: StartEvent launches 3 here and
// a fourth through NextPatientLaunch, who waits. The first cure releases the fourth and spawns the
// fifth; the second finds spawnedPatients at 5 and just releases the fifth; later cures find
// nobody waiting and do nothing. spawnedPatients counts launches, and rises even when there is no
// spawner.
void EmergencyRoom::TryNextPatientLaunch() {
  Queue* line = PatientsQueue.Get();
  int goal = LastGoal();
  bool waiting = line != nullptr && line->GetCount() > 0;
  if (spawnedPatients == goal && waiting) {
    line->RemoveFromQueue();
    return;
  }
  if (spawnedPatients >= goal) return;
  MultipleSpawner* spawner = PatientSpawnerActivator.Get();
  if (!waiting) {
    if (spawner != nullptr) spawner->Activate();
    if (line != nullptr && line->GetCount() > 0) line->RemoveFromQueue();
  } else {
    line->RemoveFromQueue();
    if (spawner != nullptr) spawner->Activate();
  }
  ++spawnedPatients;
}

std::shared_ptr<game::TypeOfMedicine> EmergencyRoom::GetRandomMedicine() {
  if (TypeOfMedicine.empty()) return nullptr;
  auto draw = [this] {
    return TypeOfMedicine[static_cast<size_t>(
        world().random.Range(0, static_cast<int>(TypeOfMedicine.size())))];
  };
  // Up to two kinds are drawn freely, so repeats can happen. From three on, the draw is repeated
  // until it differs from LastMedicine; the comparison is by pointer, so the list has to hold at
  // least two different objects for the loop to end.
  if (TypeOfMedicine.size() < 3) return draw();
  std::shared_ptr<game::TypeOfMedicine> medicine = draw();
  while (medicine == LastMedicine) medicine = draw();
  return medicine;
}

void EmergencyRoom::SetPatient(EventActor* hobo) {
  if (hobo == nullptr) return;
  int index = -1;
  for (size_t i = 0; i < BedPoints.size(); ++i) {
    if (BedPoints[i].Get() != nullptr && BedPoints[i]->isFree) {
      index = static_cast<int>(i);
      break;
    }
  }
  if (index < 0) return;
  MedicalBed& bed = *BedPoints[static_cast<size_t>(index)];
  std::shared_ptr<game::TypeOfMedicine> medicine = GetRandomMedicine();
  bed.Init(medicine, RandomWakeUpAnimations);
  LastMedicine = medicine;
  auto* patient = hobo->object().GetComponent<PatientActor>();
  bed.SetBusy(patient);
  if (patient == nullptr) return;
  // The ride moves the patient by tweens, so the navigation agent is switched off to keep it from
  // steering the same body.
  if (auto* agent = hobo->object().GetComponent<engine::NavAgent>()) agent->SetEnabled(false);
  // Finished rides and an older ride to this bed are dropped first. That leaves at most one entry
  // per bed, which FinishEvent looks up by bed when it has to stop a ride.
  std::erase_if(rides_, [&](const auto& ride) { return ride.first.Get() == &bed || ride.second.IsDone(); });
  rides_.emplace_back(engine::Handle<MedicalBed>(&bed),
                      Ride(engine::Handle<MedicalBed>(&bed), engine::Handle<PatientActor>(patient), index));
}

// Bed and patient are held by handles and looked up again after each wait, because either can be
// destroyed while the ride is under way; the ride then ends without laying anyone down.
engine::Task EmergencyRoom::Ride(engine::Handle<MedicalBed> bed, engine::Handle<PatientActor> patient,
                                 int index) {
  PathTween* path = patient->StartMove(index);
  if (path != nullptr) {
    engine::TweenHandle ride = path->tween();
    co_await ride;
  }
  PatientActor* lying = patient.Get();
  if (lying == nullptr || bed.Get() == nullptr) co_return;
  engine::Transform& body = lying->transform();
  // With the bed as parent, a local position of 0 is the bed's own origin, which both kinds of
  // landing aim for.
  body.SetParent(&bed->transform());
  body.SetLocalRotation(engine::Quat(1, 0, 0, 0));
  if (path != nullptr) path->DOKill();
  lying->UnhookStretcher();
  engine::TweenHandle landing;
  if (MoveToBedType == PatientMoveToBedType::WithRoll) {
    landing = engine::Tween::LocalMove(body, engine::Vec3(0), kOnBedSeconds).Eased(engine::Ease::Linear);
    if (engine::Transform* roll = lying->BodyRotationTransform.Get())
      engine::Tween::LocalRotateBy(*roll, engine::Vec3(0, 0, 360), kOnBedSeconds).Eased(engine::Ease::Linear);
  } else {
    landing = engine::Tween::LocalMoveX(body, 0, kOnBedSeconds).Eased(engine::Ease::Linear);
    engine::Tween::LocalMoveZ(body, 0, kOnBedSeconds).Eased(engine::Ease::Linear);
    engine::Handle<engine::Transform> hopping(&body);
    // The hop rises to 1 in the first 0.5 s and falls back to 0 in the second, while x and z slide
    // over the full 1 s. The callback holds a handle because the body may be gone when the fall is
    // due.
    engine::Tween::LocalMoveY(body, 1, kOnBedSeconds / 2).Eased(engine::Ease::OutQuad).OnComplete([hopping] {
      if (engine::Transform* down = hopping.Get())
        engine::Tween::LocalMoveY(*down, 0, kOnBedSeconds / 2).Eased(engine::Ease::InQuad);
    });
  }
  // Waiting for one tween is enough: the others started alongside it and fill the same second.
  co_await landing;
  lying = patient.Get();
  if (lying == nullptr || bed.Get() == nullptr) co_return;
  lying->StretcherTurnOff();
  bed->PatientReady(eventActive);
}

void EmergencyRoom::CountCure() {
  ++curedPatients;
  // Advance passes at most one goal per call, so cures are counted one by one, even when
  // FinishEvent adds all the remaining ones. A single jump over several goals would leave the
  // later rewards unearned.
  progress.Advance(patientCheckpoints, curedPatients);
  if (EventSlider* bar = _eventSlider.Get()) bar->UpdateSliderValue(curedPatients);
}

void EmergencyRoom::UpdateIncomeSlider() {
  visitedEmergency = true;
  CountCure();
  if (curedPatients < LastGoal()) {
    TryNextPatientLaunch();
  } else {
    FinishEventNow(true);
  }
}

void EmergencyRoom::RemoveCureHandlers() {
  for (auto& [bed, connection] : cureHandlers_) {
    if (MedicalBed* found = bed.Get()) {
      found->OnPatientCured.RemoveListener(connection);
      found->SetLampActive(false);
    }
  }
  cureHandlers_.clear();
}

engine::Task EmergencyRoom::FinishEvent(bool successful) {
  if (!eventActive) co_return;
  if (_dailyTaskFeature != nullptr) _dailyTaskFeature->TryProgressTask("emergency_win", 1);
  // Cleared before the first wait, so that neither Frame nor another cure can finish the event a
  // second time while the banner is open.
  eventActive = false;
  OnEventTimerEnd.Invoke();
  RedScreenDeactivate();

  // These values are taken before the banner can add cures, so that the analytics can tell the
  // player's own result from the bought one. With a bag of 1000 and coefficients 0.4 and 1.4 on
  // the last two goals, 400 earned before and 1400 after are logged as 400 plus 1000 extra.
  int earnedBefore = progress.earnedMoney;
  int healedBefore = curedPatients;
  int total = LastGoal();
  int grade = progress.currentCheckpointIndex;
  int eventId = Preference(world(), PlayedKey);
  float duration = config ? config->EventDurationInSeconds : EmergencyEventConfig().EventDurationInSeconds;
  int seconds = engine::SaturatingCast<int>(eventTimer > 0 ? duration - eventTimer : duration);
  bool prolong = false;

  if (!successful) {
    int remaining = total - curedPatients;
    RewardedVideoBannerManager* banner = RV_Banner.Get();
    RewardedVideoConfig* offer = RV_Config.Get();
    if (banner != nullptr && offer != nullptr) {
      offer->Config().CurrencyCost = RV_Banner_Price;
      offer->Config().DescriptionText = "+" + std::to_string(remaining);
      prolong = co_await banner->ShowBannerWithResult(offer);
    }
    if (prolong) {
      for (int i = 0; i < remaining; ++i) {
        CountCure();
        co_await engine::RealMilliseconds(kProlongStepMs);
      }
      for (const auto& handle : BedPoints) {
        MedicalBed* bed = handle.Get();
        if (bed == nullptr || bed->isFree) continue;
        // A patient still riding is healed where it is: its ride must not lay it down again.
        for (auto& [rideBed, ride] : rides_) {
          if (rideBed.Get() == bed) ride.Stop();
        }
        static_cast<void>(bed->PatientCured());
      }
      if (Queue* line = PatientsQueue.Get()) {
        for (EventActor* waiting : line->Actors()) {
          if (auto* patient = waiting->object().GetComponent<PatientActor>())
            static_cast<void>(patient->PatientCuredInQueue());
        }
        // The line is emptied only after the loop, which walks the actors still standing in it.
        line->ClearQueueWithoutReleaseHobo();
      }
    } else {
      for (const auto& handle : BedPoints) {
        if (MedicalBed* bed = handle.Get(); bed != nullptr && !bed->isFree) bed->PatientDie(DeathAnimation);
      }
      if (Queue* line = PatientsQueue.Get()) {
        for (EventActor* waiting : line->Actors()) {
          if (auto* patient = waiting->object().GetComponent<PatientActor>()) patient->PatientDie();
        }
        line->ClearQueue();
      }
    }
  }

  if (_analyticsFeature != nullptr) {
    _analyticsFeature->LogEmergencyEventStart(eventId, healedBefore, activeBedCount, earnedBefore, total,
                                              successful ? "success" : "fail", visitedEmergency, seconds,
                                              prolong, progress.earnedMoney - earnedBefore, grade);
  }
  co_await engine::RealMilliseconds(kPayoutDelayMs);
  if (EventSlider* bar = _eventSlider.Get()) world().Destroy(bar->object());
  _eventSlider = {};
  RemoveCureHandlers();
  if (MoneyStack* stack = moneyStack.Get())
    stack->Add(progress.earnedMoney / MoneyStack::COST_OF_ONE_BANKNOTE);
  OnEventFinished.Invoke();
  // The manager is freed last, after the payout and the finish event, so it stays busy through the
  // banner and the delay as well.
  if (IncidentsManager* scheduler = manager.Get()) scheduler->SetFree();
}

void EmergencyRoom::SetDifficultyConfig(std::shared_ptr<EmergencyDifficultyConfig> difficulty) {
  if (!difficulty) return;
  // Only checkpoints that exist are changed; none are added or removed. With three checkpoints and
  // two goals, the third keeps its goal and coefficient. The rewards follow at the next
  // UpdateRewardsByManager, since only coefficients are copied here.
  for (size_t i = 0; i < difficulty->Goals.size() && i < patientCheckpoints.size(); ++i) {
    patientCheckpoints[i].goal = difficulty->Goals[i];
    if (i < difficulty->Rewards.size()) patientCheckpoints[i].coeff = difficulty->Rewards[i];
  }
}

void EmergencyRoom::SetIndexForChange(int rewardIndex) {
  // First half of a two-step change: the index chosen here is the one SetReward writes to. An
  // index outside the list is stored as -1, which SetReward turns down.
  currentRewardIndex =
      rewardIndex >= 0 && rewardIndex < static_cast<int>(patientCheckpoints.size()) ? rewardIndex : -1;
}

void EmergencyRoom::SetReward(int reward) {
  // The range is tested again because the list may have become shorter since the index was chosen.
  if (currentRewardIndex < 0 || currentRewardIndex >= static_cast<int>(patientCheckpoints.size())) {
    engine::Log::Info("Invalid checkpoint index on setting reward");
    return;
  }
  patientCheckpoints[static_cast<size_t>(currentRewardIndex)].reward = reward;
}

void EmergencyRoom::RedScreenActivate() {
  if (!eventActive && !TutorialRedScreenState) return;
  if (_runtimeUIFeature == nullptr) return;
  // One overlay at a time: an earlier one would stay on the run's interface for good.
  RedScreenDeactivate();
  engine::Object* made = _runtimeUIFeature->GenerateUIElement(RedScreenPath, UI_Priority::Middle);
  if (made == nullptr) return;
  redScreenObject_ = made;
  RedScreen = made->GetComponentInChildren<TweenAnimation>(true);
  if (TweenAnimation* effect = RedScreen.Get()) effect->DORestart();
}

void EmergencyRoom::RedScreenDeactivate() {
  // The whole overlay object is destroyed, not just the effect RedScreen points to inside it. With
  // no overlay up this does nothing, so callers need not check first.
  if (engine::Object* overlay = redScreenObject_.Get()) world().Destroy(*overlay);
  redScreenObject_ = {};
  RedScreen = {};
}

void EmergencyRoom::Describe(engine::Schema<EmergencyRoom>& room) {
  using Self = EmergencyRoom;
  // StartEvent and FinishEvent are published through StartEventNow and FinishEventNow rather than
  // the tasks themselves. The three services may be absent, which is why the code tests each for
  // null before use.
  room.Base<BaseController<EmergencyEventConfig>>()
      .Field("MoveToBedType", &Self::MoveToBedType)
      .Field("TypeOfMedicine", &Self::TypeOfMedicine)
      .Field("RandomWakeUpAnimations", &Self::RandomWakeUpAnimations)
      .Field("BedPoints", &Self::BedPoints)
      .Field("DeathAnimation", &Self::DeathAnimation)
      .Field("moneyStack", &Self::moneyStack)
      .Field("PatientsQueue", &Self::PatientsQueue)
      .Field("PatientSpawnerActivator", &Self::PatientSpawnerActivator)
      .Field("RV_Banner", &Self::RV_Banner)
      .Field("patientCheckpoints", &Self::patientCheckpoints)
      .Field("RV_Config", &Self::RV_Config)
      .Field("RV_Banner_Price", &Self::RV_Banner_Price)
      .Field("OnAwake", &Self::OnAwake)
      .Field("OnEventStarted", &Self::OnEventStarted)
      .Field("OnPatientsSpawned", &Self::OnPatientsSpawned)
      .Field("OnEventTimerEnd", &Self::OnEventTimerEnd)
      .Field("OnEventFinished", &Self::OnEventFinished)
      .Service(&Self::_runtimeUIFeature)
      .Service(&Self::_analyticsFeature)
      .Service(&Self::_dailyTaskFeature)
      .Operation("StartEvent", &Self::StartEventNow)
      .Operation("FinishEvent", &Self::FinishEventNow)
      .Operation("SetPatient", &Self::SetPatient)
      .Operation("UpdateIncomeSlider", &Self::UpdateIncomeSlider)
      .Operation("TryNextPatientLaunch", &Self::TryNextPatientLaunch)
      .Operation("NextPatientLaunch", &Self::NextPatientLaunch)
      .Operation("GetRemainingPatients", &Self::GetRemainingPatients)
      .Operation("MarkVisited", &Self::MarkVisited)
      .Operation("SetDifficultyConfig", &Self::SetDifficultyConfig)
      .Operation("UpdateRewardsByManager", &Self::UpdateRewardsByManager)
      .Operation("SetIndexForChange", &Self::SetIndexForChange)
      .Operation("SetReward", &Self::SetReward)
      .Operation("SetTutorialRedScreenState", &Self::SetTutorialRedScreenState)
      .Operation("RedScreenActivate", &Self::RedScreenActivate)
      .Operation("RedScreenDeactivate", &Self::RedScreenDeactivate);
}

}  // namespace game
