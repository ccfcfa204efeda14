/*
 * Boots the shipped game with a fake publisher and reads back the analytics it recorded: mission
 * starts, shelter transitions and popup results. The record outlives a restart within a test, so
 * expected lists and counts include what earlier runs reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "support/GameFixture.h"

namespace {

using Missions = support::GameFixture;

/// Each mission start the publisher heard, as "number name".
std::vector<std::string> MissionStarts(const support::FakePublisher& publisher) {
  // Progress steps of other levels or statuses are dropped and the publisher's order is kept; id 1
  // with the name Tutorial becomes "1 Tutorial".
  std::vector<std::string> starts;
  for (const auto& step : publisher.Progressions()) {
    if (step.level == engine::ProgressionLevel::Mission && step.status == engine::ProgressionStatus::Started)
      starts.push_back(std::to_string(step.id) + " " + step.name);
  }
  return starts;
}

TEST_F(Missions, TheOpenMissionIsAnnouncedAtTheFirstStartAfterARestartAndAfterAShelterChange) {
  BootShipped();
  Step(3);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse1");
  EXPECT_EQ(MissionStarts(publisher), std::vector<std::string>{"1 Tutorial"}) << "a fresh install";

  Restart();
  Step(3);
  // The first entry is left from the boot above, and only the second comes from the restart.
  EXPECT_EQ(MissionStarts(publisher), (std::vector<std::string>{"1 Tutorial", "1 Tutorial"}))
      << "the next run finds the shelter's purchase sequence and the mission still open";

  ASSERT_TRUE(world->services.Get<game::SceneFeature>()->GoToNextFlopHouse());
  Step(1);
  ASSERT_EQ(world->activeScene().name(), "FlopHouse2");
  // Exactly one is expected over the whole test, so neither the boot nor the restart may count as
  // a transition.
  auto transitions = publisher.EventsNamed("flopHouseTransition");
  ASSERT_EQ(transitions.size(), 1u);
  EXPECT_EQ(transitions[0].Find("flopHouseDestination"), engine::AnalyticsValue{std::string("FlopHouse2")});
  EXPECT_EQ(transitions[0].Find("flopHouseCurrent"), engine::AnalyticsValue{std::string("FlopHouse1")});
  EXPECT_EQ(MissionStarts(publisher).size(), 3u) << "the scene load announces the open mission again";
  for (const auto& event : publisher.Events())
    EXPECT_TRUE(event.Find("SceneName").has_value()) << event.name << " carries the scene";
}

TEST_F(Missions, APopupAwaitingItsAnswerWhenTheGameQuitsIsReportedOnce) {
  BootShipped();
  Step(1);
  auto* analytics = world->services.Get<game::AnalyticsFeature>();
  ASSERT_NE(analytics, nullptr);
  // Nothing answers the popup, so it is still pending when the game quits.
  analytics->ActivatePopUp_Auto("DailyReward");
  world->ApplicationQuit();
  // The second quit must find nothing left to report, or the count below would be 2.
  world->ApplicationQuit();
  int closed = 0;
  // An event with another result, or with none, compares unequal and adds 0.
  for (const auto& event : publisher.EventsNamed("popupAction"))
    closed += event.Find("popupResult") == engine::AnalyticsValue{std::string("appClosed")};
  EXPECT_EQ(closed, 1);
}

}  // namespace
