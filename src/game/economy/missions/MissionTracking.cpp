// The mission half of the analytics feature: the running mission, its saved progress and the
// progression calls that announce it.

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/analytics/LiveBalances.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {

using engine::ProgressionLevel;
using engine::ProgressionStatus;

namespace {

// Gives null both when there is no world and when the world has no purchase manager, so callers
// need just one check.
BuyingManager* PurchaseSequence(engine::World* world) {
  return world != nullptr ? BuyingManager::Instance(*world) : nullptr;
}

}  // namespace

bool AnalyticsFeature::HasPurchaseSequence() const { return PurchaseSequence(_world) != nullptr; }

// Without a manager the answer is false, the same as when mandatory purchases remain; callers that
// must tell the two apart check HasPurchaseSequence first.
bool AnalyticsFeature::OnlyOptionalPurchasesLeft() const {
  BuyingManager* manager = PurchaseSequence(_world);
  return manager != nullptr && manager->IsOnlyOptional();
}

// Without a manager the figures keep their last values. The two costs are clamped to the range of
// int rather than wrapping.
void AnalyticsFeature::ReadPurchaseFigures() {
  BuyingManager* manager = PurchaseSequence(_world);
  if (manager == nullptr) return;
  _requiredAmount = engine::SaturatingCast<int>(manager->MinCostToEndMission());
  _upgradesAmount = engine::SaturatingCast<int>(manager->TotalCostToUnlockAvailableZones());
  _upgradesAvailable = manager->CountOpenedZones();
}

// Ends the use of a given mission number; does nothing when none is in force, so it may be called
// at any time.
void AnalyticsFeature::RestoreMissionNumber() {
  if (!_realMissionID) return;
  _missionID = *_realMissionID;
  _realMissionID.reset();
}

void AnalyticsFeature::StartMission(std::string_view missionName) {
  RestoreMissionNumber();
  // A mission still running is closed before the new one starts. With number 4 unfinished, 4 is
  // completed, the number becomes 5, and the start is announced as 5.
  if (!_isLastMissionCompleted) CompleteMission();
  GameStartLoadMission(missionName);
}

void AnalyticsFeature::CompleteMission() {
  // Must come before the increment below: if a given number covers a real 7, the next mission has
  // to be 8, not the given number plus one.
  RestoreMissionNumber();
  ReportProgression(
      ProgressionLevel::Mission, ProgressionStatus::Completed, 0,
      {{"missionName", "Mission '" + _lastMissionName + "' completed"}, {"SceneName", _sceneName}});
  _isLastMissionCompleted = true;
  _missionID = engine::SaturatingAdd32(_missionID, 1);
  SaveProgress();
}

void AnalyticsFeature::GameStartLoadMission(std::string_view missionName, std::optional<int> missionNumber) {
  // A balance that cannot be read is reported as 0.
  std::uint64_t soft = LiveBalances::Soft(_world).value_or(0);
  std::uint64_t hard = LiveBalances::Hard(_world).value_or(0);
  ReadPurchaseFigures();
  engine::AnalyticsParameters parameters{{"token_balance", _lastTokenAmount},
                                         {"SceneName", _sceneName},
                                         {"hc_balance", hard},
                                         {"sc_balance", soft},
                                         {"requiredAmount", _requiredAmount},
                                         {"upgradesAmount", _upgradesAmount},
                                         {"upgradesAvailable", _upgradesAvailable},
                                         {"missionName", std::string(missionName)}};
  if (missionNumber) {
    // A given number stands for this run's announcements only: the saved progress goes on
    // counting from the real number, which the next start or completion puts back.
    if (!_realMissionID) _realMissionID = _missionID;
    // The real number is kept just the first time: with a real 7, a second given number finds 7
    // already held and replaces only the announced one.
    _missionID = *missionNumber;
  }
  ReportProgression(ProgressionLevel::Mission, ProgressionStatus::Started, _missionID, std::move(parameters));
  // An announcement under a given number leaves the last mission's name, its completed flag and
  // the save untouched, so the real mission can still be resumed.
  if (missionNumber) return;
  _lastMissionName = missionName;
  _isLastMissionCompleted = false;
  SaveProgress();
}

// The three purchase figures go to the shelter's own file, while the mission number, flag and name
// are general and follow the player between shelters.
void AnalyticsFeature::SaveProgress() {
  if (_saveFeature == nullptr) return;
  _saveFeature->Save(_requiredAmount, RequiredAmountKey, SaveFileVariant::FlopHouseSpecific);
  _saveFeature->Save(_upgradesAmount, UpgradesAmountKey, SaveFileVariant::FlopHouseSpecific);
  _saveFeature->Save(_upgradesAvailable, UpgradesAvailableKey, SaveFileVariant::FlopHouseSpecific);
  // While a given number is in force the real one is written, so the announced number never
  // reaches the save.
  _saveFeature->Save(_realMissionID.value_or(_missionID), CurrentMissionIdKey, SaveFileVariant::General);
  _saveFeature->Save(_isLastMissionCompleted ? 1 : 0, IsLastMissionCompletedKey, SaveFileVariant::General);
  _saveFeature->Save(_lastMissionName, LastMissionNameKey, SaveFileVariant::General);
}

void AnalyticsFeature::LoadMissionState() {
  if (_saveFeature == nullptr) return;
  // The stored number is the real one, so a number held back from an earlier announcement is
  // dropped; keeping it would let a later restore overwrite what is loaded here.
  _realMissionID.reset();
  // With nothing stored, the count begins at mission 1, not completed.
  _missionID = _saveFeature->Load<int>(CurrentMissionIdKey, 1, SaveFileVariant::General);
  _isLastMissionCompleted =
      _saveFeature->Load<int>(IsLastMissionCompletedKey, 0, SaveFileVariant::General) == 1;
  _lastMissionName =
      _saveFeature->Load<std::string>(LastMissionNameKey, _lastMissionName, SaveFileVariant::General);
}

// A figure with no stored value keeps the one in memory.
void AnalyticsFeature::LoadShelterMissionFigures() {
  if (_saveFeature == nullptr) return;
  _requiredAmount =
      _saveFeature->Load<int>(RequiredAmountKey, _requiredAmount, SaveFileVariant::FlopHouseSpecific);
  _upgradesAmount =
      _saveFeature->Load<int>(UpgradesAmountKey, _upgradesAmount, SaveFileVariant::FlopHouseSpecific);
  _upgradesAvailable =
      _saveFeature->Load<int>(UpgradesAvailableKey, _upgradesAvailable, SaveFileVariant::FlopHouseSpecific);
}

engine::Task AnalyticsFeature::LoadMissionProgress() {
  if (_saveFeature == nullptr) co_return;
  // Only the presence of the key counts, not its value; it is written after the first
  // announcement.
  if (!_saveFeature->IsKeyPresent(IsFirstRunKey, SaveFileVariant::General)) {
    // The very first start of the game announces the first mission and looks no further.
    GameStartLoadMission(_lastMissionName);
    _saveFeature->Save(false, IsFirstRunKey, SaveFileVariant::General);
    co_return;
  }
  LoadMissionState();
  LoadShelterMissionFigures();
  if (_world == nullptr) co_return;
  // The coroutine holds its own share of the flag, so the flag can still be read after the feature
  // itself is gone.
  std::shared_ptr<bool> alive = alive_;
  // The purchase sequence may appear later than this feature, and without it the check for
  // optional purchases would answer false too early.
  while (!HasPurchaseSequence()) {
    co_await NumbersExtended::AsyncWait(*_world, 2.0f);
    // Checked straight after each wait, before the loop condition touches the feature again.
    if (!*alive) co_return;
  }
  DetectReturnToTheFlopHouse();
  // Subscribes once, even if progress is loaded again; from then on each loaded scene repeats the
  // check.
  if (_sceneFeature != nullptr && !sceneLoaded_) {
    sceneLoaded_ = _sceneFeature->OnSceneLoaded.Add([this] { DetectReturnToTheFlopHouse(); });
  }
}

// Chooses what to announce on entering a shelter. With only optional purchases left, "FlopHouse1"
// gets a return announcement under ReturnMissionId and other scenes get none. Otherwise the saved
// state is read again and an unfinished mission is announced as started under its stored number; a
// completed one stays silent.
void AnalyticsFeature::DetectReturnToTheFlopHouse() {
  if (OnlyOptionalPurchasesLeft()) {
    if (ActiveSceneName() == "FlopHouse1") GameStartLoadMission("Return in FH 1", ReturnMissionId);
    return;
  }
  LoadMissionState();
  if (!_isLastMissionCompleted) GameStartLoadMission(_lastMissionName);
}

void AnalyticsFeature::LogMissionTransaction(std::string_view destinationScene,
                                             std::string_view currentScene) {
  // Sends the number as it stands, which is the given one while a return announcement is in force.
  LogEvent("flopHouseTransition", {{"missionID", _missionID},
                                   {"flopHouseDestination", std::string(destinationScene)},
                                   {"flopHouseCurrent", std::string(currentScene)}});
}

}  // namespace game
