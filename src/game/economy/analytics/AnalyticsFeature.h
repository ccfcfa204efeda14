#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/core/Publisher.h"
#include "engine/core/Signal.h"
#include "game/framework/ads/IPopupActionAnalytics.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/scene/ISceneTransitionAnalytics.h"

namespace engine {
class World;
}

namespace game {

class AdsFeature;
class Carry;
class ISaveFeature;
class MonoFeature;
class SceneFeature;

/// The one sink of the game's analytics. Every part of the game tells it what happened (money
/// earned or spent, a popup opened or answered, items picked up or put down, a rewarded video
/// offered or watched, an incident, a timed event, a quest, a progression step); it turns each
/// call into a named event with a fixed, ordered list of parameters, appends the active
/// scene's name as "SceneName" and hands it to the publisher. It keeps what some events need:
/// the last balance it saw of each currency (income and spending are told by the difference),
/// the popup awaiting an answer, the item count of the player's carry, the incident number and
/// the recycle-event counters; and the mission the player is on, announced to the publisher as
/// progression steps.
class AnalyticsFeature : public BaseFeature<>,
                         public IPopupActionAnalytics,
                         public ISceneTransitionAnalytics {
 public:
  // Save keys, in the current shelter's file unless said otherwise.
  static constexpr std::string_view LastIncidentIdKey = "LastIncidentID";
  static constexpr std::string_view RecycleEventCountOfferedKey = "RecycleEventCountOffered";
  static constexpr std::string_view RecycleEventCountPlayedKey = "RecycleEventCountPlayed";
  // Mission progress: the first four in the general file, the last three in the shelter's.
  static constexpr std::string_view CurrentMissionIdKey = "CurrentMissionID";
  static constexpr std::string_view IsLastMissionCompletedKey = "IsLastMissionCompleted";
  static constexpr std::string_view LastMissionNameKey = "LastMissionName";
  static constexpr std::string_view IsFirstRunKey = "IsFirstRun";
  static constexpr std::string_view RequiredAmountKey = "requiredAmount";
  static constexpr std::string_view UpgradesAmountKey = "upgradesAmount";
  static constexpr std::string_view UpgradesAvailableKey = "upgradesAvailable";
  /// The mission number announced when the player comes back to a finished first shelter.
  static constexpr int ReturnMissionId = 10001;

  /// Set and cleared by the stage event while a concert runs.
  bool IsStarEventStarted = false;

  engine::IPublisher* _publisher = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  engine::World* _world = nullptr;
  AdsFeature* _adsFeature = nullptr;
  SceneFeature* _sceneFeature = nullptr;
  MonoFeature* _monoFeature = nullptr;

  static void Describe(engine::Schema<AnalyticsFeature>& feature);

  AnalyticsFeature();
  ~AnalyticsFeature() override;
  AnalyticsFeature(const AnalyticsFeature&) = delete;
  AnalyticsFeature& operator=(const AnalyticsFeature&) = delete;

  /// Takes the active scene's name, starts loading the mission progress and reads the incident
  /// and recycle-event counters of the active shelter.
  void Initialize();
  /// Reports a popup still awaiting its answer as closed with the application, once.
  void Dispose() override;

  // --- Sending --------------------------------------------------------------------------------
  /// Sends one event: the parameters in order, then "SceneName" of the active scene.
  void LogEvent(std::string_view name, engine::AnalyticsParameters parameters);

  // --- Event builders: one event each, parameters in the order of the event ------------------
  /// "spentTransaction". Amounts and balances beyond 32 bits are sent as the 32-bit maximum;
  /// an absent source type is sent as no value.
  void LogSpentTransaction(std::string_view currency, std::string_view currencyName, std::uint64_t amount,
                           std::uint64_t balance, std::string_view category, std::string_view source,
                           std::optional<std::string_view> sourceType, std::string_view area,
                           int sourceLevel);
  /// "incomeTransaction", amounts as for spending.
  void LogIncomeTransaction(std::string_view currency, std::string_view currencyName, std::uint64_t amount,
                            std::uint64_t balance, std::string_view category, std::string_view source,
                            std::string_view area, int sourceLevel);
  /// "popupAction" (popupName, popupResult, popupOpenType, missionID, entryPoint).
  void LogPopupAction(const std::string& popupName, const std::string& popupResult,
                      const std::string& entryPoint, const std::string& popupOpenType) override;
  /// "shopEntered" with the token baseline and the live gem and soft-money balances.
  void LogShopEntered(std::string_view shopSource, std::string_view shopName);
  void LogItemsCollected(std::string_view area, std::string_view itemType, int itemsAmount, int capacity);
  void LogItemsPlaced(std::string_view area, std::string_view itemType, int itemsAmount, int capacity,
                      int itemsRequired, bool helperActive, bool isBinned);
  void LogUIInteraction(int missionID, std::string_view buttonName);
  /// The same with the current mission number.
  void LogUIInteraction(std::string_view buttonName);
  void LogRvAvailable(std::string_view area, std::string_view location, std::string_view locationDetailed);
  void LogRvWatched(std::string_view area, std::string_view location, std::string_view locationDetailed);
  void LogRvFailed(std::string_view area, std::string_view location, std::string_view locationDetailed);
  void LogRvClicked(std::string_view area, std::string_view location, std::string_view locationDetailed);
  void LogIncidentStarted(int incidentID, std::string_view incidentType);
  void LogIncidentCompleted(int incidentID, std::string_view incidentType, int rewardAmountHC, int hoboSaved);
  void LogStarEventStart(int tickets, int rewardAmount, std::string_view currency, int supplyCount,
                         bool prolong, int prolongValue, int eventDuration, int starEventCountPlayed,
                         int performGrade);
  void LogRecycleEventStarted(int boxAmount, int boxColorsAmount, int countPlayed, int countOffered);
  void LogRecycleEventEnded(int boxAmount, int boxColorsAmount, int rewardAmount, std::string_view currency,
                            int countPlayed, int countOffered, int eventDuration, int activeEventDuration,
                            bool machineBoostUsed);
  void LogEmergencyEventStart(int eventID, int savedPatients, int bedCount, int rewardAmount,
                              int totalPatients, std::string_view status, bool visitedEmergency,
                              int eventDuration, bool prolong, int prolongValue, int performGrade);
  void LogPandemicEventStart(int eventID, int rewardAmount, std::string_view status, bool visitedEmergency,
                             int eventDuration, bool prolong, int prolongValue, int performGrade);
  /// "playerProgression" with the three baselines and the scene of the previous event.
  void LogPlayerProgression(int progressionLevel, std::string_view rewardType);
  /// "LogQuestCompleted" when `completed`, else "LogQuestStarted".
  void LogQuest(std::string_view questId, std::string_view questName, int rewardAmountTotal, int rewardAmount,
                std::string_view rewardType, std::string_view rewardTypeTotal, bool completed);

  // --- Currency detectors: report the change since the last balance seen, then see it --------
  void DetectMoneyIncome(std::string_view category, std::string_view source, std::string_view area,
                         int sourceLevel);
  void DetectMoneySpend(std::string_view category, std::string_view source, std::string_view area,
                        int sourceLevel, std::string_view sourceType);
  void DetectCurrencyIncome(std::string_view category, std::string_view source, std::string_view area,
                            int sourceLevel);
  /// Gem spending reports the gem manager's last expense, not the difference.
  void DetectCurrencySpend(std::string_view category, std::string_view source, std::string_view area,
                           int sourceLevel, std::string_view sourceType);
  void DetectTokenIncome(std::string_view category, std::string_view source, std::string_view area,
                         int sourceLevel);
  /// Token spending reports the token manager's last expense, with no source type.
  void DetectTokenSpend(std::string_view category, std::string_view source, std::string_view area,
                        int sourceLevel);
  /// A purchase paid on the player's behalf: an income of `value` soft money and an equal
  /// spending at once, the baselines untouched. The last argument is not used.
  void InstantSpend(std::uint64_t value, std::string_view category, std::string_view incomeSource,
                    std::string_view spendSource, std::string_view area, int sourceLevel,
                    std::string_view sourceType, std::string_view currency,
                    std::string_view currencyName = {});
  void SetHardCurrencyValue(std::uint64_t value) { _lastHardCurrencyAmount = value; }
  void SetSoftCurrencyValue(std::uint64_t value) { _lastSoftCurrencyAmount = value; }
  void SetTokenValue(std::uint64_t value) { _lastTokenAmount = value; }
  /// "moneyFH1" and "moneyFH2" in the scenes of build index 1 and 2, "money" elsewhere.
  std::string GetCurrentSoftCurrencyName() const;

  // --- Popup tracking: only the first answer to a tracked popup is reported -------------------
  void ActivatePopUp_FromScene(std::string_view popupName);
  void ActivatePopUp_Auto(std::string_view popupName);
  void PopUp_Click(std::string_view popupName);
  void PopUp_Click(std::string_view popupName, std::string_view result, std::string_view entryPoint);
  void PopUp_Claim(std::string_view popupName);
  void PopUp_Buy(std::string_view popupName);
  void PopUp_Close(std::string_view popupName);
  /// Reports the tracked popup as "appClosed" and stops tracking it.
  void PopUp_AutoClose();
  /// The closing report, made once per run.
  void DetectQuit();

  // --- The player's carry ----------------------------------------------------------------------
  /// Registers the player's carry and takes its item count as the one last reported.
  void SetPlayerCarry(Carry& carry);
  /// "itemsCollected" when the player's carry holds more than last reported.
  void LogCarryGet(std::string_view area);
  /// "itemsPlaced" when the player's carry holds fewer than last reported.
  void LogCarryDrop(std::string_view area, int stackCapacity, bool helperActive, bool isBinned);

  // --- Incidents -------------------------------------------------------------------------------
  void DetectIncidentStarted(std::string_view incidentType);
  void DetectIncidentCompleted(std::string_view incidentType, int gemReward, int hobosSaved);
  void DetectIncidentFailed(std::string_view incidentType, int hobosSaved);

  // --- Recycle events ----------------------------------------------------------------------------
  void DetectRecycleEventStarted(int boxAmount, int boxColorsAmount);
  void DetectRecycleEventEnded(int boxAmount, int rewardAmount, std::string_view currency,
                               int boxColorsAmount);
  void ActivateRecyclerBoost() { _isBoostActivated = true; }
  /// Counts one physics step as active time while a recycle event runs and the player's carry
  /// has something to give.
  void CheckIfPlayRecycler();

  // --- Missions ----------------------------------------------------------------------------------
  /// Completes the open mission, if any, then starts the named one.
  void StartMission(std::string_view missionName);
  /// The open mission's completion; the mission number moves on and is saved.
  void CompleteMission();
  /// Announces a mission start. Without a number it becomes the open mission and is saved;
  /// with one, that number is announced and becomes current for the run.
  void GameStartLoadMission(std::string_view missionName, std::optional<int> missionNumber = std::nullopt);
  /// Loads the saved mission progress; on a first run announces the first mission instead.
  /// Once the shelter's purchase sequence exists it runs the return detection, and again after
  /// every scene load.
  engine::Task LoadMissionProgress();
  /// Re-announces the open mission when a shelter is loaded, or the return mission when the
  /// player comes back to a first shelter that has only optional purchases left.
  void DetectReturnToTheFlopHouse();
  void SaveProgress();
  int GetMissionId() const { return _missionID; }
  /// "flopHouseTransition", sent by the shelter change.
  void LogMissionTransaction(std::string_view destinationScene, std::string_view currentScene) override;

  // Read by tests and tools.
  std::uint64_t LastSoftCurrencyAmount() const { return _lastSoftCurrencyAmount; }
  std::uint64_t LastHardCurrencyAmount() const { return _lastHardCurrencyAmount; }
  std::uint64_t LastTokenAmount() const { return _lastTokenAmount; }
  int LastIncidentId() const { return _lastIncidentID; }
  bool IsLastMissionCompleted() const { return _isLastMissionCompleted; }
  const std::string& LastMissionName() const { return _lastMissionName; }
  bool IsPopupTracked() const { return _popUpIsActive; }

 private:
  void AnswerPopup(std::string_view popupName, std::string_view result);
  void LogRvEvent(std::string_view name, std::string_view area, std::string_view location,
                  std::string_view locationDetailed);
  /// The detectors' pattern: report a rise (or a fall, as the last expense when one is given,
  /// else the difference) since the baseline, then take the live balance as the baseline.
  /// Without a live balance nothing happens.
  void DetectIncome(std::optional<std::uint64_t> live, std::uint64_t& baseline, std::string_view currency,
                    std::string_view currencyName, std::string_view category, std::string_view source,
                    std::string_view area, int sourceLevel);
  void DetectSpend(std::optional<std::uint64_t> live, std::uint64_t& baseline,
                   std::optional<std::uint64_t> lastExpense, std::string_view currency,
                   std::string_view currencyName, std::string_view category, std::string_view source,
                   std::string_view area, int sourceLevel, std::optional<std::string_view> sourceType);
  std::string ActiveSceneName() const;
  int ActiveSceneBuildIndex() const;
  void LoadMissionState();
  void LoadShelterMissionFigures();
  /// Reads the three figures of the open purchases from the shelter's purchase sequence, when
  /// there is one.
  void ReadPurchaseFigures();
  /// Puts back the real mission number after the return mission was announced.
  void RestoreMissionNumber();
  void ReportProgression(engine::ProgressionLevel level, engine::ProgressionStatus status, int id,
                         engine::AnalyticsParameters parameters);
  Carry* PlayerCarry() const;
  /// The shelter's purchase sequence exists.
  bool HasPurchaseSequence() const;
  /// The shelter's purchase sequence has only optional purchases left.
  bool OnlyOptionalPurchasesLeft() const;

  std::string _sceneName;
  bool _isQuited = false;
  std::uint64_t _lastHardCurrencyAmount = 0;
  std::uint64_t _lastSoftCurrencyAmount = 0;
  std::uint64_t _lastTokenAmount = 0;
  std::string _popupOpenType = "auto";
  std::string _popupEntryPoint = "auto";
  std::string _lastPopUp;
  bool _popUpIsActive = false;
  engine::Handle<Carry> _playerCarry;
  int _lastItemsCount = 0;
  int _lastIncidentID = 0;
  int _recyclerEventCountPlayed = 0;
  int _recyclerEventCountOffered = 0;
  int _recycleEventStartTime = 0;
  float _activeTime = 0;
  bool _isBoostActivated = false;
  bool _isRecycleEventStarted = false;

  int _missionID = 1;
  /// The saved mission number while the return mission's number stands in for it.
  std::optional<int> _realMissionID;
  bool _isLastMissionCompleted = true;
  std::string _lastMissionName = "Tutorial";
  int _requiredAmount = 220;
  int _upgradesAmount = 220;
  int _upgradesAvailable = 0;

  engine::Connection sceneLoaded_;
  engine::Connection quit_;
  /// Cleared when the feature goes, so that the mission loading ends quietly.
  std::shared_ptr<bool> alive_;
};

}  // namespace game
