/*
 * Follows missions from the game's calls to the messages a publisher receives, and checks them
 * against the progress kept in the save files. The first tests call the analytics feature
 * directly, the next ones use scripted steps placed in the world, and the last buys real pads in a
 * shelter over two runs. Messages are compared as text in the order sent, so a changed parameter
 * or a swapped pair fails the test. Several tests start the feature again on the same saves to
 * stand for a restart of the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/analytics/AnalyticsFixture.h"
#include "game/economy/buy_pads/BuyPadRig.h"
#include "game/economy/missions/AnalitycsMission.h"

namespace game::testing_analytics {
namespace {

using Files = SaveFileVariant;
using Progressions = std::vector<std::string>;

/// The parameters of a mission start with the default purchase figures and no balances.
std::string Started(int id, const std::string& name, const std::string& scene = "FlopHouse1") {
  // Parameters are compared in exactly this order, and numbers with their type, such as u64:0. The
  // 220 and 0 are the purchase figures expected when no shelter has set its own; a test with pads
  // has to search for parts of the text instead.
  return "Mission started " + std::to_string(id) + R"( [token_balance=u64:0, SceneName=")" + scene +
         R"(", hc_balance=u64:0, sc_balance=u64:0, requiredAmount=220, upgradesAmount=220, upgradesAvailable=0, )" +
         R"(missionName=")" + name + R"("])";
}

// A completion always carries the number 0, so it is told apart by the mission's name alone.
std::string Completed(const std::string& name, const std::string& scene = "FlopHouse1") {
  return R"(Mission completed 0 [missionName="Mission ')" + name + R"(' completed", SceneName=")" + scene +
         R"("])";
}

TEST_F(AnalyticsTest, AFreshInstallStartsTheTutorialAndEachMandatoryPadClosesOneMissionAndOpensTheNext) {
  AnalyticsFeature& feature = Start();
  // The first start opens mission 1 without any call from the test, and clears the first-run flag
  // in the same step.
  EXPECT_EQ(TakeProgressions(), Progressions{Started(1, "Tutorial")});
  EXPECT_EQ(Saved(Files::General, "IsFirstRun"), "False");

  // No mission is completed by hand here: each start closes the open one first. Two starts
  // therefore give four messages, and the number goes from 1 to 3.
  feature.StartMission("Reception - activated!");
  feature.StartMission("Kitchen - activated!");
  EXPECT_EQ(TakeProgressions(),
            (Progressions{Completed("Tutorial"), Started(2, "Reception - activated!"),
                          Completed("Reception - activated!"), Started(3, "Kitchen - activated!")}));
  EXPECT_EQ(feature.GetMissionId(), 3);
  EXPECT_EQ(Saved(Files::General, "CurrentMissionID"), "3");
  EXPECT_EQ(Saved(Files::General, "IsLastMissionCompleted"), "0");
  EXPECT_EQ(Saved(Files::General, "LastMissionName"), "Kitchen - activated!");
  EXPECT_EQ(Saved(Files::FlopHouseSpecific, "upgradesAvailable"), "0");

  // Completing by hand closes mission 3, so the start after it sends one completion, not two, and
  // opens number 4.
  feature.CompleteMission();
  feature.StartMission("Showers - activated!");
  EXPECT_EQ(TakeProgressions(),
            (Progressions{Completed("Kitchen - activated!"), Started(4, "Showers - activated!")}))
      << "a completed mission is not completed again";
}

TEST_F(AnalyticsTest, ARestartAnnouncesTheOpenMissionAgainAndNothingOnceItWasCompleted) {
  AnalyticsFeature& first = Start();
  first.StartMission("Reception - activated!");
  TakeProgressions();

  // A second feature on the same saves plays the part of the next run.
  AnalyticsFeature& second = Start();
  EXPECT_TRUE(TakeProgressions().empty()) << "the progress is read, nothing is announced before the shelter";
  EXPECT_EQ(second.GetMissionId(), 2);
  // The open mission is announced only now, with the number 2 it had before the restart.
  second.DetectReturnToTheFlopHouse();
  EXPECT_EQ(TakeProgressions(), Progressions{Started(2, "Reception - activated!")});

  second.CompleteMission();
  TakeProgressions();
  AnalyticsFeature& third = Start();
  third.DetectReturnToTheFlopHouse();
  EXPECT_TRUE(TakeProgressions().empty());
  // Completing mission 2 has already moved the number on to 3, so the start below uses 3 and does
  // not count up again. Counting twice would leave a gap after each restart.
  EXPECT_EQ(third.GetMissionId(), 3);
  third.StartMission("Kitchen - activated!");
  EXPECT_EQ(TakeProgressions(), Progressions{Started(3, "Kitchen - activated!")});
}

TEST_F(AnalyticsTest, TheReturnMissionNumberIsAnnouncedButNeverSaved) {
  AnalyticsFeature& feature = Start();
  feature.StartMission("Reception - activated!");
  TakeProgressions();
  TakeEvents();

  // The return number stands in for the current one in messages and events, while the save keeps
  // the real number 2.
  feature.GameStartLoadMission("Return in FH 1", AnalyticsFeature::ReturnMissionId);
  EXPECT_EQ(TakeProgressions(), Progressions{Started(10001, "Return in FH 1")});
  feature.LogUIInteraction("Shop");
  EXPECT_NE(TakeEvents().at(0).find("missionID=10001"), std::string::npos)
      << "events carry the return number";
  EXPECT_EQ(Saved(Files::General, "CurrentMissionID"), "2");

  // An explicit save is the likeliest way for 10001 to slip into the file, so it is tried while
  // the return number is in use.
  feature.SaveProgress();
  EXPECT_EQ(Saved(Files::General, "CurrentMissionID"), "2");
  // Numbering goes on from the saved 2 to 3, and the mission that gets closed is Reception, not
  // the return.
  feature.StartMission("Kitchen - activated!");
  EXPECT_EQ(TakeProgressions(),
            (Progressions{Completed("Reception - activated!"), Started(3, "Kitchen - activated!")}));
  EXPECT_EQ(Saved(Files::General, "CurrentMissionID"), "3");
}

TEST_F(AnalyticsTest, MissionStartsCarryTheBalancesAndTheSceneOfTheLastEvent) {
  AnalyticsFeature& feature = Start();
  feature.SetTokenValue(12);
  Enter("FlopHouse2");
  // The event after entering the scene is what gives the missions their scene name. The completion
  // of the tutorial carries FlopHouse2 as well, although that mission began elsewhere.
  feature.LogUIInteraction("Map");
  TakeProgressions();
  feature.StartMission("Laundry - activated!");
  auto sent = TakeProgressions();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Completed("Tutorial", "FlopHouse2"));
  EXPECT_NE(sent[1].find(R"(token_balance=u64:12, SceneName="FlopHouse2")"), std::string::npos) << sent[1];
  const auto& event = publisher.Progressions().back();
  EXPECT_EQ(event.name, "Laundry - activated!");
}

class ScriptedStepTest : public AnalyticsTest {
 protected:
  // Puts a step on an object named after its key and fills its fields in the callback handed to
  // AddComponent. Two calls with the same key give two separate objects that share one saved mark.
  template <typename T>
  T& Make(const std::string& key, int index, const std::string& name, bool last) {
    engine::Object& object = world.CreateObject(key);
    return object.AddComponent<T>([&](T& step) {
      step.Key = key;
      step.index = index;
      step.EventName = name;
      step.LastEvent = last;
    });
  }
};

TEST_F(ScriptedStepTest, AScriptedMissionClosesTheAreaBeforeItAndIsSentOncePerShelterFile) {
  auto& third = Make<AnalitycsMission>("Area3", 3, "Kitchen", true);
  // Index 3 first completes area 2, the one before it, then starts its own mission. As the last of
  // its series it also completes itself, since no later step would. The second Activate adds
  // nothing.
  third.Activate();
  third.Activate();
  EXPECT_EQ(TakeProgressions(), (Progressions{R"(Mission completed 0 [missionName="Area 2- Completed!"])",
                                              R"(Mission started 3 [missionName="Kitchen"])",
                                              R"(Mission completed 0 [missionName="Kitchen- Completed!"])"}));
  EXPECT_EQ(Saved(Files::FlopHouseSpecific, "Area3 opened"), "True");

  // A new object with the old key finds "Area3 opened" in the shelter's file, so it stays silent
  // even though this object was never activated before.
  auto& again = Make<AnalitycsMission>("Area3", 3, "Kitchen", true);
  again.Activate();
  auto& first = Make<AnalitycsMission>("Area1", 1, "Reception", false);
  first.Activate();
  EXPECT_EQ(TakeProgressions(), Progressions{R"(Mission started 1 [missionName="Reception"])"})
      << "a copy of a sent mission stays silent; the first of a series closes nothing";
}

// Mop's start is followed by a completion, while Towels, marked as the last, has none after its
// start. The second Mini2 object shares the key and adds no second start.
TEST_F(ScriptedStepTest, AMiniLevelCompletesAtOnceUnlessItIsTheLast) {
  Make<AnalitycsMiniLevel>("Mini1", 1, "Mop", false).Activate();
  Make<AnalitycsMiniLevel>("Mini2", 2, "Towels", true).Activate();
  Make<AnalitycsMiniLevel>("Mini2", 2, "Towels", true).Activate();
  EXPECT_EQ(TakeProgressions(), (Progressions{R"(SubMission started 1 [miniMissionName="Mop"])",
                                              "SubMission completed 0 []", "SubMission completed 0 []",
                                              R"(SubMission started 2 [miniMissionName="Towels"])"}));
}

/// One run of the first shelter with its pads, the analytics feature made at start-up and a
/// publisher that keeps what it was told; the save files outlive the run.
struct PadRun {
  // The player is marked to survive before the scene loads, as loading would otherwise remove it.
  // The publisher is bound before the feature is made, so the messages of the start are caught,
  // and the pads come last, once the feature can hear of purchases.
  explicit PadRun(platform::MemoryStorage& storage) : shelter(storage) {
    engine::World& world = shelter.world;
    world.buildList = {"LoadApp", "FlopHouse1"};
    world.KeepAcrossLoads(*world.Find("Player"));
    world.LoadScene("FlopHouse1");
    publisher.Setup();
    world.services.Bind<engine::IPublisher>(&publisher);
    analytics = &world.services.Own<AnalyticsFeature>(std::make_unique<AnalyticsFeature>());
    world.services.Inject(analytics);
    analytics->Initialize();
    bench = &shelter.Pad("Bench", 10);
    beds = &shelter.Pad("Beds", 999);
    plant = &shelter.Pad("Plant", 999);
    shelter.Manager({buy_pads_test::Stage(*bench), buy_pads_test::Stage(*beds, {plant})}, {40, 60});
  }

  // Returns only what came in since the last call and moves the mark forward; the publisher itself
  // keeps the whole list.
  Progressions Take() {
    Progressions shown;
    for (size_t i = seen; i < publisher.Progressions().size(); ++i)
      shown.push_back(Show(publisher.Progressions()[i]));
    seen = publisher.Progressions().size();
    return shown;
  }

  // Declared before the shelter so that it is destroyed after it: the shelter's world holds a
  // plain pointer to it.
  support::FakePublisher publisher;
  buy_pads_test::Shelter shelter;
  AnalyticsFeature* analytics = nullptr;
  BuyController* bench = nullptr;
  BuyController* beds = nullptr;
  BuyController* plant = nullptr;
  size_t seen = 0;
};

TEST(MissionsOfThePurchaseSequence, MandatoryPadsRunTheMissionsAndAReturnToAFinishedShelterIsAnnounced) {
  // Lives outside both blocks, so the second run reads what the first one saved while everything
  // else is built anew.
  platform::MemoryStorage storage;
  {
    PadRun run(storage);
    EXPECT_EQ(run.Take(), Progressions{Started(1, "Tutorial")});
    run.shelter.Buy(*run.bench);
    auto sent = run.Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Completed("Tutorial"));
    // Searches for parts of the text because the shelter replaces the default figures: the
    // required amount is the 40 given to the manager for the first stage.
    EXPECT_NE(sent[1].find("Mission started 2 ["), std::string::npos) << sent[1];
    EXPECT_NE(sent[1].find("requiredAmount=40, upgradesAmount=40, upgradesAvailable=1, "
                           R"(missionName="Bench - activated!")"),
              std::string::npos)
        << sent[1];
    run.shelter.Buy(*run.beds);
    sent = run.Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Completed("Bench - activated!"));
    EXPECT_NE(sent[1].find("Mission started 3 ["), std::string::npos) << sent[1];
  }
  {
    // The next run loads the progress and waits for the shelter's purchase sequence: only the
    // optional plant is left, so the return to the first shelter is announced.
    PadRun run(storage);
    EXPECT_TRUE(run.Take().empty());
    // The announcement waits for the purchase sequence, so nothing is expected before these 2.5
    // seconds have passed.
    run.shelter.Steps(2.5);
    auto sent = run.Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("Mission started 10001 ["), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find(R"(missionName="Return in FH 1")"), std::string::npos) << sent[0];
    EXPECT_EQ(run.analytics->GetMissionId(), 10001);
    run.analytics->SaveProgress();
    auto* saves = run.shelter.world.services.Get<ISaveFeature>();
    // The current number is 10001 in memory, yet the file still holds 3, the mission opened by
    // buying the beds in the first run.
    EXPECT_EQ(saves->Load<int>("CurrentMissionID", 0, SaveFileVariant::General), 3);
  }
}

}  // namespace
}  // namespace game::testing_analytics
