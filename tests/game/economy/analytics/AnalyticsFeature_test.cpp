/*
 * Drives the analytics feature and compares the events that reach a fake publisher, written out as
 * text, with the expected ones. The Log calls turn their arguments straight into an event, while
 * the Detect calls work out an amount, number or duration from state the feature keeps between
 * calls, some of it in the save files. Start makes a new feature, as a new run does, and
 * TakeEvents returns what was sent since it was last called. Tests therefore call TakeEvents once
 * after their setup, to leave out events they don't mean to check. The carry tests at the end use
 * a fixture and a world of their own.
 */
#include "game/economy/analytics/AnalyticsFeature.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/economy/analytics/AnalyticsEnums.h"
#include "game/economy/analytics/AnalyticsFixture.h"
#include "game/economy/analytics/UiInteractionController.h"
#include "game/economy/carry/CarryRig.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"

namespace game::testing_analytics {
namespace {

using Files = SaveFileVariant;

TEST_F(AnalyticsTest, EachBuilderSendsItsEventWithTheParametersInOrderAndTheSceneLast) {
  AnalyticsFeature& feature = Start();
  // Shows up as activeStarEvent=true in the item events below; activeRecycleEvent stays false
  // because no recycle event is started here.
  feature.IsStarEventStarted = true;
  // Three different balances, so that an event which mixed up token, hard and soft currency would
  // fail: playerProgression, for one, must show 3, 4 and 5 in that order.
  feature.SetTokenValue(3);
  feature.SetHardCurrencyValue(4);
  feature.SetSoftCurrencyValue(5);
  TakeEvents();
  struct Case {
    std::function<void()> call;
    std::string sent;
  };
  // The expected text fixes names, order and types at once: u64:3 is a 64-bit value, a plain 3 a
  // 32-bit one. missionID is filled in by the feature and is 1 here, except where LogUIInteraction
  // is given the number 7 itself. A parameter that is renamed, moved or changed in type has to be
  // changed here too.
  const std::vector<Case> cases = {
      {[&] {
         feature.LogSpentTransaction("soft", "moneyFH1", 20, 80, "RoomUnlocked", "Pad", "Mandatory", "FH", 2);
       },
       R"(spentTransaction(currency="soft", currencyName="moneyFH1", amount=20, balance=80, category="RoomUnlocked", )"
       R"(source="Pad", missionID=1, SourceType="Mandatory", area="FH", sourceLevel=2, SceneName="FlopHouse1"))"},
      {[&] {
         // A spending without a source type still carries the parameter, with no value in it, so
         // the event keeps the same set of columns as the case above.
         feature.LogSpentTransaction("meta", "token", 1, 2, "Reward", "PlayerProgression", std::nullopt, "-",
                                     0);
       },
       R"(spentTransaction(currency="meta", currencyName="token", amount=1, balance=2, category="Reward", )"
       R"(source="PlayerProgression", missionID=1, SourceType=none, area="-", sourceLevel=0, SceneName="FlopHouse1"))"},
      {[&] { feature.LogIncomeTransaction("hard", "diamonds", 5, 9, "Reward", "Hint", "-", 0); },
       R"(incomeTransaction(currency="hard", currencyName="diamonds", amount=5, balance=9, category="Reward", )"
       R"(source="Hint", missionID=1, area="-", sourceLevel=0, SceneName="FlopHouse1"))"},
      {[&] { feature.LogPopupAction("Shop", "buy", "scene", "auto"); },
       R"(popupAction(popupName="Shop", popupResult="buy", popupOpenType="auto", missionID=1, entryPoint="scene", )"
       R"(SceneName="FlopHouse1"))"},
      {[&] { feature.LogShopEntered("Top_Panel_Gem", "MainShop"); },
       R"(shopEntered(shopId=1, shopSource="Top_Panel_Gem", shopName="MainShop", missionID=1, token_balance=u64:3, )"
       R"(hc_balance=u64:0, sc_balance=u64:0, SceneName="FlopHouse1"))"},
      {[&] { feature.LogItemsCollected("Laundry", "towels", 2, 6); },
       R"(itemsCollected(missionID=1, area="Laundry", itemType="towels", itemsAmount=2, capacity=6, )"
       R"(activeStarEvent=true, activeRecycleEvent=false, SceneName="FlopHouse1"))"},
      {[&] { feature.LogItemsPlaced("Laundry", "towels", 2, 6, 10, true, false); },
       R"(itemsPlaced(missionID=1, area="Laundry", itemType="towels", itemsAmount=2, capacity=6, itemsRequired=10, )"
       R"(helperActive=true, activeStarEvent=true, activeRecycleEvent=false, isBinned=false, SceneName="FlopHouse1"))"},
      {[&] { feature.LogUIInteraction(7, "Settings"); },
       R"(ui_Interaction(missionID=7, buttonName="Settings", SceneName="FlopHouse1"))"},
      {[&] { feature.LogUIInteraction("Settings"); },
       R"(ui_Interaction(missionID=1, buttonName="Settings", SceneName="FlopHouse1"))"},
      {[&] { feature.LogRvAvailable("HintReward", "Hint", "x"); },
       R"(rvAvailable(missionID=1, area="HintReward", location="Hint", locationDetailed="x", SceneName="FlopHouse1"))"},
      {[&] { feature.LogRvClicked("a", "b", "c"); },
       R"(rvClicked(missionID=1, area="a", location="b", locationDetailed="c", SceneName="FlopHouse1"))"},
      {[&] { feature.LogRvWatched("a", "b", "c"); },
       R"(rvWatched(missionID=1, area="a", location="b", locationDetailed="c", SceneName="FlopHouse1"))"},
      {[&] { feature.LogRvFailed("a", "b", "c"); },
       R"(rvFailed(missionID=1, area="a", location="b", locationDetailed="c", SceneName="FlopHouse1"))"},
      {[&] { feature.LogIncidentStarted(4, "Fire"); },
       R"(IncidentStarted(missionID=1, IncidentID=4, IncidentType="Fire", SceneName="FlopHouse1"))"},
      {[&] { feature.LogIncidentCompleted(4, "Fire", 1, 3); },
       R"(IncidentCompleted(missionID=1, IncidentID=4, IncidentType="Fire", rewardAmountHC=1, hoboSaved=3, )"
       R"(SceneName="FlopHouse1"))"},
      {[&] { feature.LogStarEventStart(1, 2, "soft", 3, true, 4, 5, 6, 7); },
       R"(starEvent(tickets=1, rewardAmount=2, currency="soft", supplyCount=3, prolong=true, prolongValue=4, )"
       R"(eventDuration=5, starEventCountPlayed=6, performGrade=7, SceneName="FlopHouse1"))"},
      {[&] { feature.LogRecycleEventStarted(1, 2, 3, 4); },
       R"(recycleEventStarted(boxAmount=1, boxColorsAmount=2, RecycleEventCountPlayed=3, RecycleEventCountOffered=4, )"
       R"(SceneName="FlopHouse1"))"},
      {[&] { feature.LogRecycleEventEnded(1, 2, 3, "soft", 4, 5, 6, 7, true); },
       R"(recycleEventEnded(boxAmount=1, boxColorsAmount=2, rewardAmount=3, currency="soft", RecycleEventCountPlayed=4, )"
       R"(RecycleEventCountOffered=5, eventDuration=6, activeEventDuration=7, machineBoostUsed=true, )"
       R"(SceneName="FlopHouse1"))"},
      {[&] { feature.LogEmergencyEventStart(1, 2, 3, 4, 5, "success", true, 6, false, 7, 8); },
       R"(emergencyEvent(missionID=1, eventID=1, savedPatients=2, bedCount=3, rewardAmount=4, totalPatients=5, )"
       R"(status="success", visitedEmergency=true, eventDuration=6, prolong=false, prolongValue=7, performGrade=8, )"
       R"(SceneName="FlopHouse1"))"},
      {[&] { feature.LogPandemicEventStart(1, 2, "fail", false, 3, true, 4, 5); },
       R"(pandemicEvent(missionID=1, eventID=1, rewardAmount=2, status="fail", visitedEmergency=false, )"
       R"(eventDuration=3, prolong=true, prolongValue=4, performGrade=5, SceneName="FlopHouse1"))"},
      {[&] { feature.LogPlayerProgression(2, "MovementSpeed_5"); },
       R"(playerProgression(missionID=1, progressionLevel=2, rewardType="MovementSpeed_5", token_balance=u64:3, )"
       R"(hc_balance=u64:4, sc_balance=u64:5, sceneName="FlopHouse1", SceneName="FlopHouse1"))"},
      {[&] { feature.LogQuest("q1", "Earn 50", 10, 2, "token", "hc", false); },
       R"(LogQuestStarted(missionID=1, sceneName="FlopHouse1", questId="q1", questName="Earn 50", )"
       R"(rewardAmountTotal=10, rewardAmount=2, rewardType="token", rewardTypeTotal="hc", token_balance=u64:3, )"
       R"(hc_balance=u64:4, sc_balance=u64:5, SceneName="FlopHouse1"))"},
      {[&] { feature.LogQuest("q1", "Earn 50", 10, 2, "token", "hc", true); },
       R"(LogQuestCompleted(missionID=1, sceneName="FlopHouse1", questId="q1", questName="Earn 50", )"
       R"(rewardAmountTotal=10, rewardAmount=2, rewardType="token", rewardTypeTotal="hc", token_balance=u64:3, )"
       R"(hc_balance=u64:4, sc_balance=u64:5, SceneName="FlopHouse1"))"},
      {[&] { feature.LogMissionTransaction("FlopHouse2", "FlopHouse1"); },
       R"(flopHouseTransition(missionID=1, flopHouseDestination="FlopHouse2", flopHouseCurrent="FlopHouse1", )"
       R"(SceneName="FlopHouse1"))"},
  };
  for (const Case& each : cases) {
    each.call();
    // Comparing with a list of one also fails when a call sends nothing or sends a second event.
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{each.sent});
  }
}

TEST_F(AnalyticsTest, AmountsBeyondThirtyTwoBitsSaturateInsteadOfTurningNegative) {
  AnalyticsFeature& feature = Start();
  TakeEvents();
  // 2^31 + 5 is 2147483653, just past the largest 32-bit number, 2147483647. Cut down to 32 bits
  // it would turn into -2147483643, and the largest 64-bit balance below would turn into -1.
  const std::uint64_t big = (std::uint64_t{1} << 31) + 5;
  feature.LogSpentTransaction("soft", "money", big, std::numeric_limits<std::uint64_t>::max(), "c", "s", "t",
                              "a", 0);
  feature.InstantSpend(big, "BuyingHelper", "RV", "Pad", "FH", 0, "Optional", "soft");
  auto max = std::to_string(std::numeric_limits<std::int32_t>::max());
  // InstantSpend sends two events, which with the spending before it makes three. Events() is the
  // publisher's whole list, which TakeEvents doesn't shorten, so the count also requires that
  // Start sent nothing.
  ASSERT_EQ(publisher.Events().size(), 3u);
  for (const auto& event : publisher.Events()) {
    EXPECT_EQ(Show(*event.Find("amount")), max) << Show(event);
    // Only the sign is checked, since the balances differ: the first event has a huge one, while a
    // spending from InstantSpend ends at 0.
    EXPECT_NE(Show(*event.Find("balance")).front(), '-') << Show(event);
  }
}

TEST_F(AnalyticsTest, InstantSpendReportsAnIncomeAndAnEqualSpendingWithoutMovingTheBaseline) {
  AnalyticsFeature& feature = Start();
  // The baseline is the balance that the Detect calls compare with. InstantSpend must leave it at
  // 70, because the money it reports never enters the player's balance: 30 come in and the same 30
  // go out.
  feature.SetSoftCurrencyValue(70);
  TakeEvents();
  // The two text arguments after the category are the sources: RewardedVideo goes into the income,
  // Pad 3 into the spending. The balances follow the amount alone, 30 after the income and 0 after
  // the spending, and don't include the 70. The last argument appears in neither event.
  feature.InstantSpend(30, "BuyingHelper", "RewardedVideo", "Pad 3", "FH", 1, "Optional", "soft", "unused");
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{
                R"(incomeTransaction(currency="soft", currencyName="moneyFH1", amount=30, balance=30, )"
                R"(category="BuyingHelper", source="RewardedVideo", missionID=1, area="FH", sourceLevel=1, )"
                R"(SceneName="FlopHouse1"))",
                R"(spentTransaction(currency="soft", currencyName="moneyFH1", amount=30, balance=0, )"
                R"(category="BuyingHelper", source="Pad 3", missionID=1, SourceType="Optional", area="FH", )"
                R"(sourceLevel=1, SceneName="FlopHouse1"))"}));
  EXPECT_EQ(feature.LastSoftCurrencyAmount(), 70u);
}

TEST_F(AnalyticsTest, SoftMoneyIsNamedAfterTheShelterByItsBuildIndex) {
  AnalyticsFeature& feature = Start();
  // The fixture's build list puts these scenes at 0, 1, 2 and 3. Index 1 gives moneyFH1 and index
  // 2 moneyFH2, while the boot scene at 0 and Workshop at 3 get the plain name. Reordering that
  // build list would change the names expected here.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"LoadApp", "money"}, {"FlopHouse1", "moneyFH1"}, {"FlopHouse2", "moneyFH2"}, {"Workshop", "money"}};
  for (const auto& [scene, name] : cases) {
    // The same feature is kept through all the scene changes, so the name has to be worked out at
    // each call and not once at the start.
    Enter(scene);
    EXPECT_EQ(feature.GetCurrentSoftCurrencyName(), name) << scene;
  }
}

TEST_F(AnalyticsTest, EveryEventTakesTheSceneActiveWhenItIsSent) {
  AnalyticsFeature& feature = Start();
  // The scene changes after the feature was initialised, so a scene name remembered from Start
  // would send FlopHouse1 and fail.
  Enter("FlopHouse2");
  TakeEvents();
  feature.LogUIInteraction("Play");
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{
                              R"(ui_Interaction(missionID=1, buttonName="Play", SceneName="FlopHouse2"))"});
}

TEST_F(AnalyticsTest, OnlyTheFirstAnswerToATrackedPopupIsReported) {
  AnalyticsFeature& feature = Start();
  TakeEvents();
  feature.PopUp_Claim("DailyReward");
  EXPECT_TRUE(TakeEvents().empty()) << "nothing is tracked yet";

  feature.ActivatePopUp_FromScene("DailyReward");
  // The close is the answer: it is reported and ends the tracking. The claim after it finds no
  // tracked popup and is dropped, just like the claim made before the popup was opened.
  feature.PopUp_Close("DailyReward");
  feature.PopUp_Claim("DailyReward");
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{
                R"(popupAction(popupName="DailyReward", popupResult="popupOpen", popupOpenType="auto", )"
                R"(missionID=1, entryPoint="scene", SceneName="FlopHouse1"))",
                R"(popupAction(popupName="DailyReward", popupResult="closed", popupOpenType="auto", )"
                R"(missionID=1, entryPoint="scene", SceneName="FlopHouse1"))"}));

  struct Answer {
    std::function<void()> call;
    std::string result;
  };
  // Each kind of answer has its own default result. For a click the second argument replaces the
  // default, so "watched" is sent in place of "clicked", and the third argument must not show up
  // in the event.
  const std::vector<Answer> answers = {
      {[&] { feature.PopUp_Click("Shop"); }, "clicked"},
      {[&] { feature.PopUp_Claim("Shop"); }, "claim"},
      {[&] { feature.PopUp_Buy("Shop"); }, "buy"},
      {[&] { feature.PopUp_Close("Shop"); }, "closed"},
      {[&] { feature.PopUp_Click("Shop", "watched", "ignored"); }, "watched"}};
  for (const Answer& answer : answers) {
    // Opening again starts a new tracking, so the same popup name can be answered once more in
    // each round. The opening sends sent[0] and the first answer sent[1]; a total of two proves
    // that the repeated answer sent nothing.
    feature.ActivatePopUp_Auto("Shop");
    answer.call();
    answer.call();
    auto sent = TakeEvents();
    ASSERT_EQ(sent.size(), 2u) << answer.result;
    EXPECT_EQ(sent[1],
              R"(popupAction(popupName="Shop", popupResult=")" + answer.result +
                  R"(", popupOpenType="auto", missionID=1, entryPoint="auto", SceneName="FlopHouse1"))");
  }
}

TEST_F(AnalyticsTest, APopupOpenWhenTheGameClosesIsReportedOnceAsClosedWithTheApplication) {
  AnalyticsFeature& feature = Start();
  feature.ActivatePopUp_FromScene("LevelUp");
  TakeEvents();
  // Quitting, disposing and the automatic close can each end a popup that is still open, and more
  // than one of them may happen as the game shuts down. The first to run reports it and ends the
  // tracking, so the other two stay silent.
  feature.DetectQuit();
  feature.Dispose();
  feature.PopUp_AutoClose();
  EXPECT_EQ(TakeEvents(),
            std::vector<std::string>{
                R"(popupAction(popupName="LevelUp", popupResult="appClosed", )"
                R"(popupOpenType="auto", missionID=1, entryPoint="auto", SceneName="FlopHouse1"))"});
}

TEST_F(AnalyticsTest, IncidentsAreNumberedAcrossRunsAndAFailureCarriesNoReward) {
  // Written before Start, so that the feature finds it as the state left by an earlier run. In
  // spite of the key's name the value is the next number to give out: the first incident here gets
  // 6 itself, not 7.
  saves.SaveText("6", "LastIncidentID", Files::FlopHouseSpecific);
  AnalyticsFeature& feature = Start();
  TakeEvents();
  feature.DetectIncidentStarted("FoodFight");
  feature.DetectIncidentCompleted("FoodFight", 2, 4);
  feature.DetectIncidentStarted("Fire");
  // A failure takes no reward argument. It goes out as IncidentCompleted with rewardAmountHC=0 and
  // the number of the saved, so the zero reward is what marks it in the event.
  feature.DetectIncidentFailed("Fire", 1);
  EXPECT_EQ(TakeEvents(),
            (std::vector<std::string>{
                R"(IncidentStarted(missionID=1, IncidentID=6, IncidentType="FoodFight", )"
                R"(SceneName="FlopHouse1"))",
                R"(IncidentCompleted(missionID=1, IncidentID=6, IncidentType="FoodFight", )"
                R"(rewardAmountHC=2, hoboSaved=4, SceneName="FlopHouse1"))",
                R"(IncidentStarted(missionID=1, IncidentID=7, IncidentType="Fire", SceneName="FlopHouse1"))",
                R"(IncidentCompleted(missionID=1, IncidentID=7, IncidentType="Fire", rewardAmountHC=0, )"
                R"(hoboSaved=1, SceneName="FlopHouse1"))"}));
  // The incidents used 6 and 7, so 8 is left for the next one. Completing or failing an incident
  // doesn't use up a number; starting one does.
  EXPECT_EQ(Saved(Files::FlopHouseSpecific, "LastIncidentID"), "8");
}

TEST_F(AnalyticsTest, RecycleEventsCountOffersAndPlaysAndTimeTheEvent) {
  AnalyticsFeature& feature = Start();
  TakeEvents();
  world.Step(0.25f);
  // The offer is counted at the start and the play at the end, so the start event shows 0 played
  // and 1 offered and the end event 1 and 1.
  feature.DetectRecycleEventStarted(6, 2);
  feature.ActivateRecyclerBoost();
  // 240 steps of 1/60 second make the eventDuration of 4. The active duration stays 0, as no
  // player carry with anything to give is registered in this test.
  for (int i = 0; i < 240; ++i) world.Step(1.0f / 60);
  // The arguments come in another order than at the start: boxes, reward, currency and then
  // colours, so the last 2 is boxColorsAmount.
  feature.DetectRecycleEventEnded(6, 600, "soft", 2);
  EXPECT_EQ(
      TakeEvents(),
      (std::vector<std::string>{
          R"(recycleEventStarted(boxAmount=6, boxColorsAmount=2, RecycleEventCountPlayed=0, )"
          R"(RecycleEventCountOffered=1, SceneName="FlopHouse1"))",
          R"(recycleEventEnded(boxAmount=6, boxColorsAmount=2, rewardAmount=600, currency="soft", )"
          R"(RecycleEventCountPlayed=1, RecycleEventCountOffered=1, eventDuration=4, activeEventDuration=0, )"
          R"(machineBoostUsed=true, SceneName="FlopHouse1"))"}));
  EXPECT_EQ(Saved(Files::FlopHouseSpecific, "RecycleEventCountOffered"), "1");
  EXPECT_EQ(Saved(Files::FlopHouseSpecific, "RecycleEventCountPlayed"), "1");

  // The next run goes on from the saved counters; a new event starts without the boost.
  AnalyticsFeature& next = Start();
  TakeEvents();
  next.DetectRecycleEventStarted(1, 1);
  next.DetectRecycleEventEnded(1, 0, "soft", 1);
  auto sent = TakeEvents();
  ASSERT_EQ(sent.size(), 2u);
  // The saved counters were 1 and 1. The new offer makes 2 offered with 1 played at the start, and
  // the end brings the plays to 2.
  EXPECT_NE(sent[0].find("RecycleEventCountPlayed=1, RecycleEventCountOffered=2"), std::string::npos)
      << sent[0];
  EXPECT_NE(sent[1].find("RecycleEventCountPlayed=2, RecycleEventCountOffered=2"), std::string::npos)
      << sent[1];
  EXPECT_NE(sent[1].find("machineBoostUsed=false"), std::string::npos) << sent[1];
}

TEST_F(AnalyticsTest, AButtonPressIsReportedAndOnAPopupAlsoAnswersIt) {
  AnalyticsFeature& feature = Start();
  // The controller isn't handed a feature by the test; it has to get it from the world's services,
  // so the binding must come before any button is pressed.
  world.services.Bind<AnalyticsFeature>(&feature);
  struct Case {
    std::string name;
    bool isPopup;
    std::vector<std::string> sent;
  };
  // On a popup the press sends the popup's answer first and the button event second. The popup
  // takes its name from the object, ShopButton, and the result from the configured interaction
  // name, Close. Without isPopup only the button event is sent.
  const std::vector<Case> cases = {
      {"Close",
       true,
       {R"(popupAction(popupName="ShopButton", popupResult="Close", popupOpenType="auto", missionID=1, )"
        R"(entryPoint="auto", SceneName="FlopHouse1"))",
        R"(ui_Interaction(missionID=1, buttonName="Close", SceneName="FlopHouse1"))"}},
      {"Close", false, {R"(ui_Interaction(missionID=1, buttonName="Close", SceneName="FlopHouse1"))"}},
      {"", true, {R"(ui_Interaction(missionID=1, buttonName="", SceneName="FlopHouse1"))"}},
  };
  for (const Case& each : cases) {
    engine::Object& object = world.CreateObject("ShopButton");
    auto& button = object.AddComponent<engine::Button>();
    auto config = std::make_shared<UiInteractionConfig>();
    config->UiInteractionName = each.name;
    config->isPopup = each.isPopup;
    object.AddComponent<UiInteractionController>([&](UiInteractionController& c) { c.config = config; });
    TakeEvents();
    button.Click();
    EXPECT_EQ(TakeEvents(), each.sent) << each.name << " " << each.isPopup;
    object.SetActive(false);
    // Calls the handlers directly instead of through Click, so the silence shows that the
    // controller has removed its own handler and doesn't depend on how Click treats an inactive
    // button.
    button.onClick();
    EXPECT_TRUE(TakeEvents().empty()) << "a disabled reporter lets go of its button";
  }
}

TEST_F(AnalyticsTest, DetectorsReportTheChangeSinceTheLastBalanceSeenAndThenSeeTheNewOne) {
  AnalyticsFeature& feature = Start();
  // A detector reads the balance from its currency's manager. The world has none yet, and the call
  // must pass quietly instead of failing or reporting an amount.
  feature.DetectMoneyIncome("Reward", "Stack", "FH", 0);
  EXPECT_TRUE(TakeEvents().empty()) << "no manager, no balance to compare";

  engine::Object& managers = world.CreateObject("CurrencyManagers");
  auto& money = managers.AddComponent<MoneyManager>();
  auto& gems = managers.AddComponent<CurrencyManager>();
  auto& tokens = managers.AddComponent<TokenManager>();
  money.SetCount(100);
  // Brings the baseline level with the manager's count, so that the first case sees only its own
  // 50. Without this the amount would depend on whatever baseline the feature started with.
  feature.SetSoftCurrencyValue(100);
  gems.SetCount(10);
  feature.SetHardCurrencyValue(10);
  TakeEvents();

  // change moves a balance, detect asks the feature to report it, and sent is what that one report
  // must produce, empty if nothing.
  struct Case {
    std::function<void()> change;
    std::function<void()> detect;
    std::vector<std::string> sent;
  };
  // The cases share one set of balances and must run in this order. Money goes 100, 150, 150, 120,
  // 100, 105 and then 2^40; gems go 10, 5, 9; tokens rise to 7 and fall to 3. Each amount is the
  // step from the balance seen before, so a case added, moved or removed shifts the numbers of the
  // later ones in its currency.
  const std::vector<Case> cases = {
      {[&] { money.Add(50, MoneySourceType::Other); },
       [&] { feature.DetectMoneyIncome("Reward", "Stack", "FH", 0); },
       {R"(incomeTransaction(currency="soft", currencyName="moneyFH1", amount=50, balance=150, category="Reward", )"
        R"(source="Stack", missionID=1, area="FH", sourceLevel=0, SceneName="FlopHouse1"))"}},
      {[] {}, [&] { feature.DetectMoneyIncome("Reward", "Stack", "FH", 0); }, {}},
      {[&] { money.Buy(std::uint64_t{30}); },
       [&] { feature.DetectMoneySpend("RoomUnlocked", "Bench", "FH", 1, "Mandatory"); },
       {R"(spentTransaction(currency="soft", currencyName="moneyFH1", amount=30, balance=120, )"
        R"(category="RoomUnlocked", source="Bench", missionID=1, SourceType="Mandatory", area="FH", sourceLevel=1, )"
        R"(SceneName="FlopHouse1"))"}},
      // A fall seen by an income detector sends nothing but is seen: the next income counts from it.
      {[&] { money.Buy(std::uint64_t{20}); },
       [&] { feature.DetectMoneyIncome("Reward", "Stack", "FH", 0); },
       {}},
      {[&] { money.Add(5, MoneySourceType::Other); },
       [&] { feature.DetectMoneyIncome("Reward", "Tip", "FH", 0); },
       {R"(incomeTransaction(currency="soft", currencyName="moneyFH1", amount=5, balance=105, category="Reward", )"
        R"(source="Tip", missionID=1, area="FH", sourceLevel=0, SceneName="FlopHouse1"))"}},
      // Two gem spendings between reports: the last expense goes out, with the final balance.
      {[&] {
         // The balance falls from 10 to 5, yet the expected amount is 2 and not the difference of
         // 5. The detector still takes 5 as the balance seen, which is why the rise to 9 in the
         // next case is reported as 4.
         gems.Buy(std::uint64_t{3});
         gems.Buy(std::uint64_t{2});
       },
       [&] { feature.DetectCurrencySpend("Boost", "Banner", "-", 0, "Optional"); },
       {R"(spentTransaction(currency="hard", currencyName="diamonds", amount=2, balance=5, category="Boost", )"
        R"(source="Banner", missionID=1, SourceType="Optional", area="-", sourceLevel=0, SceneName="FlopHouse1"))"}},
      {[&] { gems.SetCount(9); },
       [&] { feature.DetectCurrencyIncome("Reward", "Incident", "-", 0); },
       {R"(incomeTransaction(currency="hard", currencyName="diamonds", amount=4, balance=9, category="Reward", )"
        R"(source="Incident", missionID=1, area="-", sourceLevel=0, SceneName="FlopHouse1"))"}},
      {[&] { tokens.SetCount(7); },
       [&] { feature.DetectTokenIncome("Reward", "DailyTask", "-", 0); },
       {R"(incomeTransaction(currency="meta", currencyName="token", amount=7, balance=7, category="Reward", )"
        R"(source="DailyTask", missionID=1, area="-", sourceLevel=0, SceneName="FlopHouse1"))"}},
      {[&] { tokens.Buy(std::uint64_t{4}); },
       [&] { feature.DetectTokenSpend("Reward", "PlayerProgression", "-", 0); },
       {R"(spentTransaction(currency="meta", currencyName="token", amount=4, balance=3, category="Reward", )"
        R"(source="PlayerProgression", missionID=1, SourceType=none, area="-", sourceLevel=0, )"
        R"(SceneName="FlopHouse1"))"}},
      // Balances past 32 bits go out as the largest 32-bit number, never negative.
      {[&] { money.SetCount(std::uint64_t{1} << 40); },
       [&] { feature.DetectMoneyIncome("Reward", "Stack", "FH", 0); },
       {R"(incomeTransaction(currency="soft", currencyName="moneyFH1", amount=2147483647, balance=2147483647, )"
        R"(category="Reward", source="Stack", missionID=1, area="FH", sourceLevel=0, SceneName="FlopHouse1"))"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    cases[i].change();
    // Has to follow the change directly: a detector compares the balance at the moment of the
    // call, so two changes before one call would be seen as one.
    cases[i].detect();
    EXPECT_EQ(TakeEvents(), cases[i].sent) << "case " << i;
  }
  // Only the event is limited to 32 bits. The baseline keeps the full balance, so the next change
  // is again measured from the true number and not from 2147483647.
  EXPECT_EQ(feature.LastSoftCurrencyAmount(), std::uint64_t{1} << 40);
  EXPECT_EQ(feature.LastTokenAmount(), 3u);
}

/// The carry side: a carry world with the analytics feature bound before any carry is made.
class CarryReportsTest : public testing::Test {
 protected:
  CarryReportsTest() {
    // The item events name the type of what is carried, so the rig's towel gets the type that they
    // show as "towels".
    rig.towel->ItemType = static_cast<int>(ItemType::towels);
    publisher.Setup();
    rig.world.services.Bind<engine::IPublisher>(&publisher);
    // The services own the feature, and the member is a plain pointer to it that is good as long
    // as the rig's world lives. The publisher is bound first because Inject looks up what the
    // feature needs, and Initialize comes last because it may use it.
    feature = &rig.world.services.Own<AnalyticsFeature>(std::make_unique<AnalyticsFeature>());
    rig.world.services.Inject(feature);
    feature->Initialize();
  }

  // Returns the events sent since the last call. The publisher keeps its full list; only the seen
  // mark moves forward.
  std::vector<std::string> Take() {
    std::vector<std::string> shown;
    for (size_t i = seen; i < publisher.Events().size(); ++i) shown.push_back(Show(publisher.Events()[i]));
    seen = publisher.Events().size();
    return shown;
  }

  economy_test::CarryRig rig;
  support::FakePublisher publisher;
  AnalyticsFeature* feature = nullptr;
  size_t seen = 0;
};

TEST_F(CarryReportsTest, ItemsEventsTellTheChangeOfThePlayersCarrySinceTheLastReport) {
  Carry& first = rig.Carrier("Player", 5);
  first.Add(&rig.Item({rig.towel}));
  // The carry already holds one towel, and registering takes that as the count to start from. The
  // two added next are therefore the only ones the first report may tell: 3 - 1 = 2.
  feature->SetPlayerCarry(first);
  first.Add(&rig.Item({rig.towel}));
  first.Add(&rig.Item({rig.towel}));
  Take();
  feature->LogCarryGet("Laundry");
  feature->LogCarryGet("Laundry");
  first.Remove();
  // The carry has dropped from 3 to 2, which a collecting report doesn't send. It must not take
  // over the new count either, or the placing report after it would find no change; that one still
  // sees 3 - 2 = 1. This differs from the currency detectors, which do take over a fall they don't
  // report.
  feature->LogCarryGet("Laundry");
  feature->LogCarryDrop("Showers", 10, true, false);
  feature->LogCarryDrop("Showers", 10, true, false);
  EXPECT_EQ(
      Take(),
      (std::vector<std::string>{
          R"(itemsCollected(missionID=1, area="Laundry", itemType="towels", itemsAmount=2, capacity=5, )"
          R"(activeStarEvent=false, activeRecycleEvent=false, SceneName="FlopHouse1"))",
          R"(itemsPlaced(missionID=1, area="Showers", itemType="towels", itemsAmount=1, capacity=5, )"
          R"(itemsRequired=10, helperActive=true, activeStarEvent=false, activeRecycleEvent=false, )"
          R"(isBinned=false, SceneName="FlopHouse1"))"}))
      << "registering counts what the carry holds; a report without a change sends nothing";

  // The next shelter's carry starts from its own count, not from the old carry's.
  Carry& next = rig.Carrier("Player", 5);
  next.Add(&rig.Item({rig.towel}));
  // The new carry holds one towel when it is registered, so the one added later makes
  // itemsAmount=1. Had the old carry's count of 2 been kept, 2 against 2 would have sent nothing.
  // The old carry is destroyed only after this, and its end must not undo the new registration.
  feature->SetPlayerCarry(next);
  rig.world.DestroyImmediate(first.object());
  next.Add(&rig.Item({rig.towel}));
  feature->LogCarryGet("Laundry");
  auto sent = Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("itemsAmount=1,"), std::string::npos) << sent[0];

  // Now the registered carry itself goes. Both reports must notice that it is gone before they
  // read a count from it.
  rig.world.DestroyImmediate(next.object());
  feature->LogCarryGet("Laundry");
  feature->LogCarryDrop("Showers", 1, false, true);
  EXPECT_TRUE(Take().empty()) << "without a live carry nothing is reported";
}

TEST_F(CarryReportsTest, ARecycleEventCountsAsActiveTheStepsInWhichThePlayerHasSomethingToGive) {
  Carry& player = rig.Carrier("Player", 5);
  feature->SetPlayerCarry(player);
  // Called before any event is running, and again after the end: neither call may send anything or
  // need an event to work with.
  feature->CheckIfPlayRecycler();
  feature->DetectRecycleEventStarted(2, 1);
  // These 80 steps find the player empty-handed and don't count. The 60 with a towel do, and 60
  // steps make the one second expected. If all 140 counted, the duration would come out as 2.
  for (int i = 0; i < 80; ++i) feature->CheckIfPlayRecycler();
  player.Add(&rig.Item({rig.towel}));
  for (int i = 0; i < 60; ++i) feature->CheckIfPlayRecycler();
  feature->DetectRecycleEventEnded(2, 100, "soft", 1);
  feature->CheckIfPlayRecycler();
  auto sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[1].find("activeEventDuration=1, machineBoostUsed=false"), std::string::npos) << sent[1];
}

}  // namespace
}  // namespace game::testing_analytics
