/*
 * Turns what happens in the game into analytics events for the publisher. Some callers hand over
 * finished figures; others only say that something changed, and the class compares a live balance
 * or carry count with the one it kept from before and reports the difference. Such calls have to
 * follow the change they describe. Named events end in LogEvent, which adds the active scene,
 * while progression reports reach the publisher by their own path. Initialize has to run before
 * incidents or recycle events are counted, since it overwrites those counters with the saved ones.
 */
#include "game/economy/analytics/AnalyticsFeature.h"

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsEnums.h"
#include "game/economy/analytics/LiveBalances.h"
#include "game/economy/carry/Carry.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/scene/SceneFeature.h"

namespace game {
namespace {

// Balances are 64-bit but the events carry 32-bit amounts. The cast saturates, so a balance of
// 5000000000 is sent as 2147483647 instead of wrapping to an unrelated number.
std::int32_t Cut(std::uint64_t value) { return engine::SaturatingCast<std::int32_t>(value); }

// Copies the characters, so the parameter list owns its text and does not depend on how long the
// caller's view stays valid.
engine::AnalyticsValue Text(std::string_view text) { return std::string(text); }

/// Adds `more` after what `parameters` already hold.
engine::AnalyticsParameters Then(engine::AnalyticsParameters parameters,
                                 const engine::AnalyticsParameters& more) {
  // The first list arrives by value, so appending changes only this copy; the order within both
  // lists is kept.
  parameters.insert(parameters.end(), more.begin(), more.end());
  return parameters;
}

/// What every currency transaction opens with, the mission last.
engine::AnalyticsParameters Transaction(std::string_view currency, std::string_view currencyName,
                                        std::uint64_t amount, std::uint64_t balance,
                                        std::string_view category, std::string_view source, int missionID) {
  return {{"currency", Text(currency)}, {"currencyName", Text(currencyName)}, {"amount", Cut(amount)},
          {"balance", Cut(balance)},    {"category", Text(category)},         {"source", Text(source)},
          {"missionID", missionID}};
}

/// What every report of items moved opens with.
engine::AnalyticsParameters Items(int missionID, std::string_view area, std::string_view itemType,
                                  int itemsAmount, int capacity) {
  return {{"missionID", missionID},
          {"area", Text(area)},
          {"itemType", Text(itemType)},
          {"itemsAmount", itemsAmount},
          {"capacity", capacity}};
}

/// How a timed shelter event went, as its report closes.
engine::AnalyticsParameters Outcome(std::string_view status, bool visitedEmergency, int eventDuration,
                                    bool prolong, int prolongValue, int performGrade) {
  return {{"status", Text(status)}, {"visitedEmergency", visitedEmergency}, {"eventDuration", eventDuration},
          {"prolong", prolong},     {"prolongValue", prolongValue},         {"performGrade", performGrade}};
}

}  // namespace

// The publisher, save feature and mono feature are tested for null before use in this code, so
// counting goes on without them; only the sending, saving or quit listening is skipped.
void AnalyticsFeature::Describe(engine::Schema<AnalyticsFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&AnalyticsFeature::_publisher)
      .Service(&AnalyticsFeature::_saveFeature)
      .Service(&AnalyticsFeature::_world)
      .Service(&AnalyticsFeature::_adsFeature)
      .Service(&AnalyticsFeature::_sceneFeature)
      .Service(&AnalyticsFeature::_monoFeature);
}

// Listeners take their own copy of this shared pointer, so the flag itself can still be read after
// the feature is destroyed.
AnalyticsFeature::AnalyticsFeature() : alive_(std::make_shared<bool>(true)) {}

// The other features may be gone already: the listeners left with them check `alive_`.
AnalyticsFeature::~AnalyticsFeature() { *alive_ = false; }

void AnalyticsFeature::Initialize() {
  _sceneName = ActiveSceneName();
  // The test on the handle keeps a repeated Initialize from adding a second quit listener.
  if (_monoFeature != nullptr && !quit_) {
    quit_ = _monoFeature->OnApplicationQuitEvent.Add([this, alive = alive_] {
      // The flag is read before any member is touched, because `this` may no longer exist when the
      // event fires.
      if (*alive) DetectQuit();
    });
  }
  static_cast<void>(LoadMissionProgress());
  if (_saveFeature == nullptr) return;
  // These counters belong to the current shelter's save variant and start at 0 when nothing is
  // stored. Without a save feature the method has already returned and they keep their in-memory
  // values.
  _lastIncidentID = _saveFeature->Load<int>(LastIncidentIdKey, 0, SaveFileVariant::FlopHouseSpecific);
  _recyclerEventCountPlayed =
      _saveFeature->Load<int>(RecycleEventCountPlayedKey, 0, SaveFileVariant::FlopHouseSpecific);
  _recyclerEventCountOffered =
      _saveFeature->Load<int>(RecycleEventCountOfferedKey, 0, SaveFileVariant::FlopHouseSpecific);
}

void AnalyticsFeature::Dispose() {
  BaseFeature<>::Dispose();
  // A popup still open is reported now, while the publisher pointer can still be used. If the quit
  // event came first, DetectQuit has already run and this call does nothing.
  DetectQuit();
  if (_sceneFeature != nullptr && sceneLoaded_) _sceneFeature->OnSceneLoaded.Remove(sceneLoaded_);
  if (_monoFeature != nullptr && quit_) _monoFeature->OnApplicationQuitEvent.Remove(quit_);
  // Clearing the handles lets a later Initialize register again and keeps a second Dispose from
  // removing the same listener twice.
  sceneLoaded_ = {};
  quit_ = {};
}

std::string AnalyticsFeature::ActiveSceneName() const {
  return _world != nullptr ? _world->activeScene().name() : std::string();
}

// Without a world the index is -1, which GetCurrentSoftCurrencyName maps to its default name.
int AnalyticsFeature::ActiveSceneBuildIndex() const {
  return _world != nullptr ? _world->activeScene().buildIndex() : -1;
}

// --- Sending ---------------------------------------------------------------------------------

void AnalyticsFeature::LogEvent(std::string_view name, engine::AnalyticsParameters parameters) {
  // The remembered scene is refreshed on each event, even when there is no publisher. Methods that
  // want the scene of the event before have to read `_sceneName` before they call this.
  _sceneName = ActiveSceneName();
  parameters.push_back({"SceneName", _sceneName});
  if (_publisher != nullptr) _publisher->LogEvent(name, parameters);
}

// Does not pass through LogEvent, so no "SceneName" is added and the remembered scene stays as it
// was.
void AnalyticsFeature::ReportProgression(engine::ProgressionLevel level, engine::ProgressionStatus status,
                                         int id, engine::AnalyticsParameters parameters) {
  if (_publisher == nullptr) return;
  engine::ProgressionEvent event{level, status, id, {}, std::move(parameters)};
  // The event's name is taken from its own parameters. If both keys are present the later one in
  // the list wins, a value that is not text is passed over, and with neither key the name stays
  // empty. The loop reads `event.parameters` because the argument has been moved from.
  for (const auto& parameter : event.parameters) {
    if (parameter.name == "missionName" || parameter.name == "miniMissionName") {
      if (const auto* text = std::get_if<std::string>(&parameter.value)) event.name = *text;
    }
  }
  _publisher->LogProgression(event);
}

// --- Event builders ----------------------------------------------------------------------------

void AnalyticsFeature::LogSpentTransaction(std::string_view currency, std::string_view currencyName,
                                           std::uint64_t amount, std::uint64_t balance,
                                           std::string_view category, std::string_view source,
                                           std::optional<std::string_view> sourceType, std::string_view area,
                                           int sourceLevel) {
  // The "SourceType" key is sent even when there is no source type, with a default-built value, so
  // that spend events keep the same set of keys. Token spends take this path, as they pass no
  // type.
  LogEvent("spentTransaction",
           Then(Transaction(currency, currencyName, amount, balance, category, source, _missionID),
                {{"SourceType", sourceType ? Text(*sourceType) : engine::AnalyticsValue{}},
                 {"area", Text(area)},
                 {"sourceLevel", sourceLevel}}));
}

void AnalyticsFeature::LogIncomeTransaction(std::string_view currency, std::string_view currencyName,
                                            std::uint64_t amount, std::uint64_t balance,
                                            std::string_view category, std::string_view source,
                                            std::string_view area, int sourceLevel) {
  LogEvent("incomeTransaction",
           Then(Transaction(currency, currencyName, amount, balance, category, source, _missionID),
                {{"area", Text(area)}, {"sourceLevel", sourceLevel}}));
}

void AnalyticsFeature::LogPopupAction(const std::string& popupName, const std::string& popupResult,
                                      const std::string& entryPoint, const std::string& popupOpenType) {
  // The keys go out in a different order from the arguments: the open type comes before the
  // mission, the entry point last. Match them by name when changing either list.
  LogEvent("popupAction", {{"popupName", popupName},
                           {"popupResult", popupResult},
                           {"popupOpenType", popupOpenType},
                           {"missionID", _missionID},
                           {"entryPoint", entryPoint}});
}

void AnalyticsFeature::LogShopEntered(std::string_view shopSource, std::string_view shopName) {
  // The hard and soft balances are read at this moment, with 0 when there is none to read. The
  // token balance is the detectors' baseline instead, so it shows the amount as of the last token
  // detection.
  LogEvent("shopEntered", {{"shopId", std::int32_t{1}},
                           {"shopSource", Text(shopSource)},
                           {"shopName", Text(shopName)},
                           {"missionID", _missionID},
                           {"token_balance", _lastTokenAmount},
                           {"hc_balance", LiveBalances::Hard(_world).value_or(0)},
                           {"sc_balance", LiveBalances::Soft(_world).value_or(0)}});
}

void AnalyticsFeature::LogItemsCollected(std::string_view area, std::string_view itemType, int itemsAmount,
                                         int capacity) {
  // Both event flags are read as the report is built, so a pick-up counts as part of a star or
  // recycle event only while that event is marked as running.
  LogEvent("itemsCollected",
           Then(Items(_missionID, area, itemType, itemsAmount, capacity),
                {{"activeStarEvent", IsStarEventStarted}, {"activeRecycleEvent", _isRecycleEventStarted}}));
}

void AnalyticsFeature::LogItemsPlaced(std::string_view area, std::string_view itemType, int itemsAmount,
                                      int capacity, int itemsRequired, bool helperActive, bool isBinned) {
  LogEvent("itemsPlaced", Then(Items(_missionID, area, itemType, itemsAmount, capacity),
                               {{"itemsRequired", itemsRequired},
                                {"helperActive", helperActive},
                                {"activeStarEvent", IsStarEventStarted},
                                {"activeRecycleEvent", _isRecycleEventStarted},
                                {"isBinned", isBinned}}));
}

void AnalyticsFeature::LogUIInteraction(int missionID, std::string_view buttonName) {
  LogEvent("ui_Interaction", {{"missionID", missionID}, {"buttonName", Text(buttonName)}});
}

void AnalyticsFeature::LogUIInteraction(std::string_view buttonName) {
  // Uses the mission current at the time of the click; the other overload is for callers that need
  // to name a different one.
  LogUIInteraction(_missionID, buttonName);
}

// Gives the four rewarded reports the same parameters, so that they differ only in event name and
// can be compared by place.
void AnalyticsFeature::LogRvEvent(std::string_view name, std::string_view area, std::string_view location,
                                  std::string_view locationDetailed) {
  LogEvent(name, {{"missionID", _missionID},
                  {"area", Text(area)},
                  {"location", Text(location)},
                  {"locationDetailed", Text(locationDetailed)}});
}

void AnalyticsFeature::LogRvAvailable(std::string_view area, std::string_view location,
                                      std::string_view locationDetailed) {
  LogRvEvent("rvAvailable", area, location, locationDetailed);
}

void AnalyticsFeature::LogRvWatched(std::string_view area, std::string_view location,
                                    std::string_view locationDetailed) {
  LogRvEvent("rvWatched", area, location, locationDetailed);
}

void AnalyticsFeature::LogRvFailed(std::string_view area, std::string_view location,
                                   std::string_view locationDetailed) {
  LogRvEvent("rvFailed", area, location, locationDetailed);
}

void AnalyticsFeature::LogRvClicked(std::string_view area, std::string_view location,
                                    std::string_view locationDetailed) {
  LogRvEvent("rvClicked", area, location, locationDetailed);
}

void AnalyticsFeature::LogIncidentStarted(int incidentID, std::string_view incidentType) {
  // The id is supplied by the caller and not changed here; the Detect methods own its numbering.
  LogEvent("IncidentStarted",
           {{"missionID", _missionID}, {"IncidentID", incidentID}, {"IncidentType", Text(incidentType)}});
}

void AnalyticsFeature::LogIncidentCompleted(int incidentID, std::string_view incidentType, int rewardAmountHC,
                                            int hoboSaved) {
  LogEvent("IncidentCompleted", {{"missionID", _missionID},
                                 {"IncidentID", incidentID},
                                 {"IncidentType", Text(incidentType)},
                                 {"rewardAmountHC", rewardAmountHC},
                                 {"hoboSaved", hoboSaved}});
}

void AnalyticsFeature::LogStarEventStart(int tickets, int rewardAmount, std::string_view currency,
                                         int supplyCount, bool prolong, int prolongValue, int eventDuration,
                                         int starEventCountPlayed, int performGrade) {
  // Carries no mission id, as the recycle reports do not either; a reader of these events has only
  // the appended scene to place them by.
  LogEvent("starEvent", {{"tickets", tickets},
                         {"rewardAmount", rewardAmount},
                         {"currency", Text(currency)},
                         {"supplyCount", supplyCount},
                         {"prolong", prolong},
                         {"prolongValue", prolongValue},
                         {"eventDuration", eventDuration},
                         {"starEventCountPlayed", starEventCountPlayed},
                         {"performGrade", performGrade}});
}

void AnalyticsFeature::LogRecycleEventStarted(int boxAmount, int boxColorsAmount, int countPlayed,
                                              int countOffered) {
  LogEvent("recycleEventStarted", {{"boxAmount", boxAmount},
                                   {"boxColorsAmount", boxColorsAmount},
                                   {"RecycleEventCountPlayed", countPlayed},
                                   {"RecycleEventCountOffered", countOffered}});
}

void AnalyticsFeature::LogRecycleEventEnded(int boxAmount, int boxColorsAmount, int rewardAmount,
                                            std::string_view currency, int countPlayed, int countOffered,
                                            int eventDuration, int activeEventDuration,
                                            bool machineBoostUsed) {
  // Both durations are whole seconds: `eventDuration` is the full time from start to end, and
  // `activeEventDuration` only the part in which the player had something to give.
  LogEvent("recycleEventEnded", {{"boxAmount", boxAmount},
                                 {"boxColorsAmount", boxColorsAmount},
                                 {"rewardAmount", rewardAmount},
                                 {"currency", Text(currency)},
                                 {"RecycleEventCountPlayed", countPlayed},
                                 {"RecycleEventCountOffered", countOffered},
                                 {"eventDuration", eventDuration},
                                 {"activeEventDuration", activeEventDuration},
                                 {"machineBoostUsed", machineBoostUsed}});
}

void AnalyticsFeature::LogEmergencyEventStart(int eventID, int savedPatients, int bedCount, int rewardAmount,
                                              int totalPatients, std::string_view status,
                                              bool visitedEmergency, int eventDuration, bool prolong,
                                              int prolongValue, int performGrade) {
  // The event's own figures come first and the shared outcome after them, so a change in Outcome
  // alters the pandemic report as well.
  LogEvent("emergencyEvent",
           Then({{"missionID", _missionID},
                 {"eventID", eventID},
                 {"savedPatients", savedPatients},
                 {"bedCount", bedCount},
                 {"rewardAmount", rewardAmount},
                 {"totalPatients", totalPatients}},
                Outcome(status, visitedEmergency, eventDuration, prolong, prolongValue, performGrade)));
}

void AnalyticsFeature::LogPandemicEventStart(int eventID, int rewardAmount, std::string_view status,
                                             bool visitedEmergency, int eventDuration, bool prolong,
                                             int prolongValue, int performGrade) {
  LogEvent("pandemicEvent",
           Then({{"missionID", _missionID}, {"eventID", eventID}, {"rewardAmount", rewardAmount}},
                Outcome(status, visitedEmergency, eventDuration, prolong, prolongValue, performGrade)));
}

void AnalyticsFeature::LogPlayerProgression(int progressionLevel, std::string_view rewardType) {
  // "sceneName" is the scene of the previous event; the appended "SceneName" is the active one.
  std::string previousScene = _sceneName;
  // The balances are the detectors' baselines, not live readings. If the event before was sent in
  // scene A and this one in scene B, "sceneName" holds A and "SceneName" holds B.
  LogEvent("playerProgression", {{"missionID", _missionID},
                                 {"progressionLevel", progressionLevel},
                                 {"rewardType", Text(rewardType)},
                                 {"token_balance", _lastTokenAmount},
                                 {"hc_balance", _lastHardCurrencyAmount},
                                 {"sc_balance", _lastSoftCurrencyAmount},
                                 {"sceneName", previousScene}});
}

void AnalyticsFeature::LogQuest(std::string_view questId, std::string_view questName, int rewardAmountTotal,
                                int rewardAmount, std::string_view rewardType,
                                std::string_view rewardTypeTotal, bool completed) {
  std::string previousScene = _sceneName;
  // Start and completion share one parameter list and differ only in the event name, so a key
  // added here appears in both.
  LogEvent(completed ? "LogQuestCompleted" : "LogQuestStarted", {{"missionID", _missionID},
                                                                 {"sceneName", previousScene},
                                                                 {"questId", Text(questId)},
                                                                 {"questName", Text(questName)},
                                                                 {"rewardAmountTotal", rewardAmountTotal},
                                                                 {"rewardAmount", rewardAmount},
                                                                 {"rewardType", Text(rewardType)},
                                                                 {"rewardTypeTotal", Text(rewardTypeTotal)},
                                                                 {"token_balance", _lastTokenAmount},
                                                                 {"hc_balance", _lastHardCurrencyAmount},
                                                                 {"sc_balance", _lastSoftCurrencyAmount}});
}

// --- Currency detectors ------------------------------------------------------------------------

std::string AnalyticsFeature::GetCurrentSoftCurrencyName() const {
  // Soft money is named by the active scene's build index, so the same balance is reported under
  // another name after a scene change. Indexes other than 1 and 2, and a missing world, give
  // "money".
  switch (ActiveSceneBuildIndex()) {
    case 1:
      return "moneyFH1";
    case 2:
      return "moneyFH2";
    default:
      return "money";
  }
}

void AnalyticsFeature::DetectIncome(std::optional<std::uint64_t> live, std::uint64_t& baseline,
                                    std::string_view currency, std::string_view currencyName,
                                    std::string_view category, std::string_view source, std::string_view area,
                                    int sourceLevel) {
  // With no balance to read the baseline is left alone, so a wallet that is absent for a while
  // does not look like a drop to zero.
  if (!live) return;
  // With a baseline of 100 and a live balance of 150 this reports 50 and a balance of 150. At 80
  // it reports nothing, yet the baseline still becomes 80.
  if (*live > baseline)
    LogIncomeTransaction(currency, currencyName, *live - baseline, *live, category, source, area,
                         sourceLevel);
  // Moving the baseline in both cases means each change is looked at once. A spend followed by an
  // income check is absorbed here unreported, so the matching detector has to run first.
  baseline = *live;
}

void AnalyticsFeature::DetectSpend(std::optional<std::uint64_t> live, std::uint64_t& baseline,
                                   std::optional<std::uint64_t> lastExpense, std::string_view currency,
                                   std::string_view currencyName, std::string_view category,
                                   std::string_view source, std::string_view area, int sourceLevel,
                                   std::optional<std::string_view> sourceType) {
  if (!live) return;
  // The drop only decides whether to report; the amount is the wallet's own last expense when one
  // is given. With a baseline of 200, a live balance of 150 and a last expense of 30, the event
  // says 30. Without a last expense it says 50.
  if (*live < baseline) {
    LogSpentTransaction(currency, currencyName, lastExpense.value_or(baseline - *live), *live, category,
                        source, sourceType, area, sourceLevel);
  }
  baseline = *live;
}

void AnalyticsFeature::DetectMoneyIncome(std::string_view category, std::string_view source,
                                         std::string_view area, int sourceLevel) {
  // Soft income and soft spending share this one baseline. Several credits made before the call
  // are reported as a single sum, under the category and source given here.
  DetectIncome(LiveBalances::Soft(_world), _lastSoftCurrencyAmount, "soft", GetCurrentSoftCurrencyName(),
               category, source, area, sourceLevel);
}

void AnalyticsFeature::DetectMoneySpend(std::string_view category, std::string_view source,
                                        std::string_view area, int sourceLevel, std::string_view sourceType) {
  // No last expense is passed for soft money, so the amount is always the difference from the
  // baseline. Income that arrived unreported since the last check makes the spend look smaller: up
  // 20 and down 50 is sent as 30.
  DetectSpend(LiveBalances::Soft(_world), _lastSoftCurrencyAmount, std::nullopt, "soft",
              GetCurrentSoftCurrencyName(), category, source, area, sourceLevel, sourceType);
}

void AnalyticsFeature::DetectCurrencyIncome(std::string_view category, std::string_view source,
                                            std::string_view area, int sourceLevel) {
  // The hard currency's name is fixed and, unlike soft money's, does not depend on the scene.
  DetectIncome(LiveBalances::Hard(_world), _lastHardCurrencyAmount, "hard", "diamonds", category, source,
               area, sourceLevel);
}

void AnalyticsFeature::DetectCurrencySpend(std::string_view category, std::string_view source,
                                           std::string_view area, int sourceLevel,
                                           std::string_view sourceType) {
  // The wallet's last expense is handed over so that the price paid is reported even if other
  // changes have moved the balance since the last check.
  DetectSpend(LiveBalances::Hard(_world), _lastHardCurrencyAmount, LiveBalances::HardLastExpense(_world),
              "hard", "diamonds", category, source, area, sourceLevel, sourceType);
}

void AnalyticsFeature::DetectTokenIncome(std::string_view category, std::string_view source,
                                         std::string_view area, int sourceLevel) {
  DetectIncome(LiveBalances::Token(_world), _lastTokenAmount, "meta", "token", category, source, area,
               sourceLevel);
}

void AnalyticsFeature::DetectTokenSpend(std::string_view category, std::string_view source,
                                        std::string_view area, int sourceLevel) {
  // Tokens are reported under the "meta" currency and have no mandatory or optional source, hence
  // the empty last argument.
  DetectSpend(LiveBalances::Token(_world), _lastTokenAmount, LiveBalances::TokenLastExpense(_world), "meta",
              "token", category, source, area, sourceLevel, std::nullopt);
}

void AnalyticsFeature::InstantSpend(std::uint64_t value, std::string_view category,
                                    std::string_view incomeSource, std::string_view spendSource,
                                    std::string_view area, int sourceLevel, std::string_view sourceType,
                                    std::string_view currency, std::string_view) {
  // Reports money that is earned and spent at once and so never shows in the balance. With 100 in
  // hand and a value of 30, the income event says 30 with a balance of 130, and the spend event
  // says 30 with a balance of 100.
  std::uint64_t live = LiveBalances::Soft(_world).value_or(0);
  std::string name = GetCurrentSoftCurrencyName();
  // Income has to be sent before the spend, or the two balances would not follow from each other.
  // The baseline is not touched, because the real balance has not moved.
  LogIncomeTransaction(currency, name, value, engine::SaturatingAdd(live, value), category, incomeSource,
                       area, sourceLevel);
  LogSpentTransaction(currency, name, value, live, category, spendSource, sourceType, area, sourceLevel);
}

// --- Popup tracking ----------------------------------------------------------------------------

void AnalyticsFeature::ActivatePopUp_FromScene(std::string_view popupName) {
  // One popup is tracked at a time. Opening another replaces the name and entry point, and no
  // closing report is sent for the one before.
  _lastPopUp = popupName;
  _popupEntryPoint = "scene";
  _popUpIsActive = true;
  LogPopupAction(_lastPopUp, "popupOpen", _popupEntryPoint, _popupOpenType);
}

// Differs from the scene variant only in the entry point, which is kept so that the later answer
// carries it too.
void AnalyticsFeature::ActivatePopUp_Auto(std::string_view popupName) {
  _lastPopUp = popupName;
  _popupEntryPoint = "auto";
  _popUpIsActive = true;
  LogPopupAction(_lastPopUp, "popupOpen", _popupEntryPoint, _popupOpenType);
}

void AnalyticsFeature::AnswerPopup(std::string_view popupName, std::string_view result) {
  // Only the first answer to an open popup counts. A click that also triggers a close sends
  // "clicked" and then nothing, because the flag is already down.
  if (!_popUpIsActive) return;
  _popUpIsActive = false;
  // The name sent is the caller's and is not compared with the one that was opened; the entry
  // point is the one stored at opening.
  LogPopupAction(std::string(popupName), std::string(result), _popupEntryPoint, _popupOpenType);
}

void AnalyticsFeature::PopUp_Click(std::string_view popupName) { AnswerPopup(popupName, "clicked"); }

void AnalyticsFeature::PopUp_Click(std::string_view popupName, std::string_view result, std::string_view) {
  AnswerPopup(popupName, result);
}

void AnalyticsFeature::PopUp_Claim(std::string_view popupName) { AnswerPopup(popupName, "claim"); }

void AnalyticsFeature::PopUp_Buy(std::string_view popupName) { AnswerPopup(popupName, "buy"); }

void AnalyticsFeature::PopUp_Close(std::string_view popupName) { AnswerPopup(popupName, "closed"); }

// Serves the case in which the game ends with a popup unanswered. The stored name is used because
// no caller is there to give one, and "auto" replaces the stored entry point and open type.
void AnalyticsFeature::PopUp_AutoClose() {
  if (!_popUpIsActive) return;
  _popUpIsActive = false;
  LogPopupAction(_lastPopUp, "appClosed", "auto", "auto");
}

void AnalyticsFeature::DetectQuit() {
  // Both the quit event and Dispose lead here, in either order. The flag lets the first one
  // through and stays set, so the work is done once in the feature's lifetime.
  if (_isQuited) return;
  _isQuited = true;
  PopUp_AutoClose();
}

// --- The player's carry -------------------------------------------------------------------------

void AnalyticsFeature::SetPlayerCarry(Carry& carry) {
  // The count starts from what this carry holds, not from an earlier shelter's carry.
  _playerCarry = &carry;
  // If an earlier carry had left 8 here and the new one held 2, a pick-up to 5 would look like a
  // drop and go unreported; starting from 2 it is reported as 3.
  _lastItemsCount = carry.count();
}

Carry* AnalyticsFeature::PlayerCarry() const { return _playerCarry.Get(); }

namespace {

/// The item kind of what the carry holds or last held, as the items events name it.
std::string CarriedItemType(const Carry& carry) {
  // The last carried tag is preferred and the current one is the fallback; with neither the type
  // is empty text. A tag number outside the known kinds is sent as digits, for example 12 as "12".
  const auto& tag = carry.LastCarryingTag ? carry.LastCarryingTag : carry.CarryingTag;
  return tag ? AnalyticsName(static_cast<ItemType>(tag->ItemType)) : std::string();
}

}  // namespace

void AnalyticsFeature::LogCarryGet(std::string_view area) {
  Carry* carry = PlayerCarry();
  if (carry == nullptr) return;
  int count = carry->count();
  // A lower count returns without moving the baseline, so that LogCarryDrop can still report the
  // loss.
  if (count <= _lastItemsCount) return;
  // The amount is the net rise since the last report: from 3 to 7 it sends 4, even if the items
  // came one by one.
  LogItemsCollected(area, CarriedItemType(*carry), count - _lastItemsCount, carry->MaxCapacity());
  _lastItemsCount = count;
}

void AnalyticsFeature::LogCarryDrop(std::string_view area, int stackCapacity, bool helperActive,
                                    bool isBinned) {
  Carry* carry = PlayerCarry();
  if (carry == nullptr) return;
  int count = carry->count();
  // The mirror of LogCarryGet, sharing its baseline: an equal or higher count is left for that
  // method to report. Items taken and given between two calls cancel out.
  if (count >= _lastItemsCount) return;
  // The receiving stack's capacity is sent as "itemsRequired", whereas "capacity" is the player's
  // own limit.
  LogItemsPlaced(area, CarriedItemType(*carry), _lastItemsCount - count, carry->MaxCapacity(), stackCapacity,
                 helperActive, isBinned);
  _lastItemsCount = count;
}

// Adds one physics step of active time, so it has to be called once per step: 50 calls at a step
// of 0.02 seconds add one second. Time counts only during a recycle event and while the carry can
// give something.
void AnalyticsFeature::CheckIfPlayRecycler() {
  Carry* carry = PlayerCarry();
  if (!_isRecycleEventStarted || carry == nullptr || _world == nullptr || !carry->CanGive()) return;
  _activeTime += _world->time.fixedDeltaTime;
}

// --- Incidents -----------------------------------------------------------------------------------

void AnalyticsFeature::DetectIncidentStarted(std::string_view incidentType) {
  // The id is used but not advanced, so the start and the completion of an incident carry the same
  // number.
  LogIncidentStarted(_lastIncidentID, incidentType);
}

void AnalyticsFeature::DetectIncidentCompleted(std::string_view incidentType, int gemReward, int hobosSaved) {
  LogIncidentCompleted(_lastIncidentID, incidentType, gemReward, hobosSaved);
  // Advanced only after the report and then saved, so the next incident gets a fresh id, also
  // after a restart. If the completed one was 4, then 5 is stored. Raising it earlier would
  // separate the completion from its start.
  _lastIncidentID = engine::SaturatingAdd32(_lastIncidentID, 1);
  if (_saveFeature != nullptr)
    _saveFeature->Save(_lastIncidentID, LastIncidentIdKey, SaveFileVariant::FlopHouseSpecific);
}

void AnalyticsFeature::DetectIncidentFailed(std::string_view incidentType, int hobosSaved) {
  // A failure goes out as the same event with a reward of 0, and it uses up the id just as a
  // success does.
  DetectIncidentCompleted(incidentType, 0, hobosSaved);
}

// --- Recycle events ------------------------------------------------------------------------------

void AnalyticsFeature::DetectRecycleEventStarted(int boxAmount, int boxColorsAmount) {
  // Offered is raised before the report and played only at the end. For the first event ever, the
  // start therefore says offered 1 and played 0, and the end says 1 and 1.
  _recyclerEventCountOffered = engine::SaturatingAdd32(_recyclerEventCountOffered, 1);
  LogRecycleEventStarted(boxAmount, boxColorsAmount, _recyclerEventCountPlayed, _recyclerEventCountOffered);
  // Kept as a whole number in memory only, for the duration worked out at the end; without a world
  // both readings are 0 and so is the duration.
  _recycleEventStartTime = _world != nullptr ? engine::SaturatingCast<int>(_world->time.time) : 0;
  if (_saveFeature != nullptr) {
    _saveFeature->Save(_recyclerEventCountOffered, RecycleEventCountOfferedKey,
                       SaveFileVariant::FlopHouseSpecific);
  }
  // The boost flag and the active time belong to one event and are cleared here, not at the end,
  // so the closing report can still read them.
  _isBoostActivated = false;
  _activeTime = 0;
  _isRecycleEventStarted = true;
}

void AnalyticsFeature::DetectRecycleEventEnded(int boxAmount, int rewardAmount, std::string_view currency,
                                               int boxColorsAmount) {
  // Counted before the report so that the event being closed is included in its own figure.
  _recyclerEventCountPlayed = engine::SaturatingAdd32(_recyclerEventCountPlayed, 1);
  int now = _world != nullptr ? engine::SaturatingCast<int>(_world->time.time) : 0;
  // The total duration is the end minus the start: begun at 12 and ended at 75 gives 63 seconds.
  // The active time is a separate sum.
  LogRecycleEventEnded(boxAmount, boxColorsAmount, rewardAmount, currency, _recyclerEventCountPlayed,
                       _recyclerEventCountOffered, engine::SaturatingAdd32(now, -_recycleEventStartTime),
                       engine::SaturatingCast<int>(_activeTime), _isBoostActivated);
  if (_saveFeature != nullptr) {
    _saveFeature->Save(_recyclerEventCountPlayed, RecycleEventCountPlayedKey,
                       SaveFileVariant::FlopHouseSpecific);
  }
  // From here on CheckIfPlayRecycler adds no more time and item reports no longer mark a recycle
  // event as active.
  _isRecycleEventStarted = false;
}

}  // namespace game
