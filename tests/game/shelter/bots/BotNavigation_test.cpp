/*
 * Checks how a bot walks, arrives, is stunned, scales its speed and leaves by an exit, in a small
 * world with a floor and a real navigation crowd. A bot is made, given an order such as GoTo, Stun
 * or GoToExit, and the world is then stepped until its onStop listeners or its handles show the
 * outcome. Orders take effect over frames, so the tests compare what holds straight after a call
 * with what holds after stepping. Speeds are read from the agent, which is where the bot's own
 * speed, the crew multiplier and a stun come together.
 */
#include "game/shelter/bots/BotNavigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/navigation/NavigationSystem.h"
#include "game/shelter/bots/BotWorld.h"
#include "game/shelter/bots/ExitPoint.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

using test::BotWorld;

TEST(BotNavigationTest, WalksThereAndEachArrivalListenerHearsOnlyItsOwnArrival) {
  BotWorld bots;
  BotNavigation& bot = bots.Bot("Bot", {-5, 0, 0});
  std::vector<std::string> heard;
  // The connection is kept so that the test can try to remove this listener after it has already
  // been used up by its arrival.
  engine::Connection first = bot.onStop.AddListener([&] {
    heard.push_back("first");
    // Added during the arrival: it belongs to the next walk, and must survive this one.
    bot.onStop.AddListener([&] { heard.push_back("second"); });
    // Setting off again from inside the arrival is the hard case: the walk that is ending must not
    // clear the listener or the destination of the one just ordered.
    bot.GoTo(engine::Vec3(-5, 0, 0));
  });
  bot.GoTo(engine::Vec3(5, 0, 0));
  EXPECT_TRUE(bot.isMoving());
  ASSERT_TRUE(bots.StepUntil([&] { return !heard.empty(); }));
  EXPECT_NEAR(bot.transform().position().x, 5, 0.3f);
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  // A late removal of the spent listener finds nothing; above all not the one it added.
  EXPECT_FALSE(bot.onStop.RemoveListener(first));
  ASSERT_TRUE(bots.StepUntil([&] { return heard.size() == 2; }));
  EXPECT_NEAR(bot.transform().position().x, -5, 0.3f);
  // Both listeners are spent by now. The 5 m back to the middle take about 2.5 s at speed 2, so
  // the 6 s below contain a full arrival, and it must add nothing to the list.
  bot.GoTo(engine::Vec3(0, 0, 0));
  bots.Step(6);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(bot.isMoving());
}

TEST(BotNavigationTest, GoingToWhereItStandsArrivesOnALaterFrameNotInsideTheCall) {
  BotWorld bots;
  BotNavigation& bot = bots.Bot("Bot", {1, 0, 1});
  int arrivals = 0;
  bot.onStop.AddListener([&] { ++arrivals; });
  bot.GoTo(engine::Vec3(1, 0, 1));
  // Callers often add state or listeners right after GoTo, so an arrival must not fire before the
  // call returns, even when there is no distance to cover.
  EXPECT_EQ(arrivals, 0);
  bots.Step(0.5);
  EXPECT_EQ(arrivals, 1);
}

TEST(BotNavigationTest, ADestinationKeepsTheBotsOwnHeight) {
  BotWorld bots;
  BotNavigation& bot = bots.Bot("Bot", {0, 0, 0});
  int changes = 0;
  bot.OnChangeDestionation.Add([&] { ++changes; });
  bot.SetDestination(engine::Vec3(3, 2.5f, 4));
  // The 2.5 asked for as height is dropped: only x and z come from the destination, while y is the
  // bot's own.
  EXPECT_EQ(bot.target()->position(), engine::Vec3(3, bot.transform().position().y, 4));
  EXPECT_EQ(changes, 1);
  // SetDestination moves the target and reports the change, but does not start a walk as GoTo
  // does.
  EXPECT_FALSE(bot.isMoving());
  EXPECT_EQ(bot.target()->object().name, "BotTarget");
}

TEST(BotNavigationTest, StunStandsTheBotStillWithinItsRulesAndSpeedChangesNeverFreeIt) {
  BotWorld bots;
  BotNavigation& bot =
      bots.Bot("Bot", {0, 0, 0}, [](BotNavigation& b) { b.ProtectionTimeAfterStunning = 1; });
  EXPECT_FLOAT_EQ(bot.speed, 2);
  ASSERT_TRUE(bot.Stun());
  EXPECT_TRUE(bot.IsStuned());
  // The new speed is stored while the agent stays held. UnStun then applies it, which is why the
  // agent goes to 5 and not back to the 2 it had before the stun.
  bot.UpgradeSpead(5);
  EXPECT_TRUE(bot.IsStuned());
  bot.UnStun();
  EXPECT_FLOAT_EQ(bot.agent()->speed, 5);
  // Protection lasts 1 s from UnStun. These 30 frames reach 0.5 s, and the 33 frames further down
  // bring the total to 1.05 s, just past it.
  bots.Step(0.5);
  EXPECT_FALSE(bot.Stun());  // still protected
  // A refused stun must leave the agent alone, so the speed is checked as well as the result.
  EXPECT_FLOAT_EQ(bot.agent()->speed, 5);
  bots.Step(0.55);
  EXPECT_TRUE(bot.Stun());
  bot.UnStun();
  bot.SetImunitetToStun();
  // Two seconds outlast the 1 s protection of the last UnStun, so the refusal below can come only
  // from the immunity.
  bots.Step(2);
  EXPECT_FALSE(bot.Stun());
  EXPECT_FALSE(bot.IsStuned());
}

TEST(BotNavigationTest, TheCrewMultiplierReachesOnlyTheBotsThatUseItAndAreNotStunned) {
  BotWorld bots;
  // Runs before the creation steps, so the bot already counts as a user of the multiplier when it
  // first works out its speed.
  auto crew = [](BotNavigation& b) { b.useSpeedMultiplier = true; };
  BotNavigation& walker = bots.Bot("Walker", {0, 0, 0}, crew);
  BotNavigation& stunned = bots.Bot("Stunned", {2, 0, 0}, crew);
  BotNavigation& plain = bots.Bot("Plain", {4, 0, 0});
  ASSERT_TRUE(stunned.Stun());
  bots.crewSpeed->SetSpeedModifier(1.5f);
  // Base speed 2 times 1.5 gives 3 for the walker. The stunned bot stays at 0 and the plain one
  // keeps its 2.
  EXPECT_FLOAT_EQ(walker.agent()->speed, 3);
  EXPECT_FLOAT_EQ(stunned.agent()->speed, 0);
  EXPECT_FLOAT_EQ(plain.agent()->speed, 2);
  // The multiplier changed during the stun, yet it is not lost: on release the speed is worked out
  // afresh as 2 times 1.5.
  stunned.UnStun();
  EXPECT_FLOAT_EQ(stunned.agent()->speed, 3);

  // Written directly, the multiplier reaches the bots made afterwards only.
  bots.crewSpeed->SpeedModifier = 2;
  // Created after the write, this bot reads the multiplier of 2 and walks at 4. The walker keeps 3
  // because a plain field write raises no event.
  BotNavigation& late = bots.Bot("Late", {6, 0, 0}, crew);
  EXPECT_FLOAT_EQ(late.agent()->speed, 4);
  EXPECT_FLOAT_EQ(walker.agent()->speed, 3);

  // A destroyed bot leaves the run-long service's listeners.
  size_t before = bots.crewSpeed->OnModifierChanged.Count();
  bots.world.Destroy(walker.object());
  // The count is read only after a few frames, so that the destruction has been carried out.
  bots.Step(0.05);
  EXPECT_EQ(bots.crewSpeed->OnModifierChanged.Count(), before - 1);
  // Raising the event once more shows that it still reaches the living listener, 2 times 1 giving
  // 2, with the walker gone.
  bots.crewSpeed->SetSpeedModifier(1);
  EXPECT_FLOAT_EQ(late.agent()->speed, 2);
}

TEST(BotNavigationTest, BotsLeaveByTheLastRegisteredExitAndAreDestroyedThere) {
  BotWorld bots;
  bots.world.types.Add<ExitPoint>();
  // No AddExitPoint call is made in this test: the ExitPoint component registers the point it sits
  // on.
  bots.Point("Old Exit", {-6, 0, -6}).object().AddComponent<ExitPoint>();
  engine::Transform& exit = bots.Point("Exit", {6, 0, 6});
  exit.object().AddComponent<ExitPoint>();
  // Listed before its agent, it is sent out in its creation step.
  BotNavigation& bot = bots.Bot(
      "Leaver", {0, 0, 0}, [](BotNavigation& b) { b.goToExit = true; }, true);
  // Handles are needed because the bot and its target marker are both destroyed during the test,
  // and the references would dangle.
  engine::Handle<engine::Object> leaver(bot.object());
  engine::Handle<engine::Object> marker(bot.target()->object());
  EXPECT_TRUE(bot.isMoving());
  ASSERT_TRUE(bots.StepUntil([&] { return !leaver.IsAlive(); }));
  EXPECT_FALSE(marker.IsAlive());
  // The agent has to leave the crowd together with its bot, or the others would go on steering
  // round an empty spot.
  EXPECT_EQ(bots.world.GetSystem<engine::NavigationSystem>().crowd().Count(), 0);
}

TEST(BotNavigationTest, ACrowdLeavingAtOnceAllGetsOutThoughOnlyOneCanStandOnTheExit) {
  BotWorld bots;
  engine::Transform& exit = bots.Point("Exit", {0, 0, 6});
  BotNavigation::AddExitPoint(exit);
  // Two rows of hobos sent out together, as a shelter sends those it has served: they reach
  // the exit in a bunch and jostle round it.
  std::vector<engine::Handle<engine::Object>> leavers;
  for (int i = 0; i < 12; ++i) {
    // Columns stand 1.2 m apart and rows 1.5 m apart, so nobody starts inside a neighbour: i = 7
    // gives x = 1.2 - 3 = -1.8 and z = -4.5.
    BotNavigation& bot = bots.Bot("Leaver", {static_cast<float>(i % 6) * 1.2f - 3, 0, i < 6 ? -3.0f : -4.5f});
    bot.GoToExit();
    leavers.emplace_back(bot.object());
  }
  auto gone = [&] {
    return std::none_of(leavers.begin(), leavers.end(), [](const auto& bot) { return bot.IsAlive(); });
  };
  EXPECT_TRUE(bots.StepUntil(gone, 30));
  EXPECT_EQ(bots.world.GetSystem<engine::NavigationSystem>().crowd().Count(), 0);
}

TEST(BotNavigationTest, BotsMakingForOneSpotAllArriveAsCloseAsTheyGetButAStunnedOneDoesNot) {
  BotWorld bots;
  // Three bots from three sides for one spot, as two hobos and the worker stocking the shelf
  // they take from: only one fits on it, and the others push against it.
  std::vector<int> arrivals(3, 0);
  std::vector<BotNavigation*> walkers;
  const engine::Vec3 from[] = {{-4, 0, 0}, {4, 0, 0}, {0, 0, 4}};
  for (int i = 0; i < 3; ++i) {
    BotNavigation& bot = bots.Bot("Bot", from[i]);
    // The index is captured by value because the loop variable is gone by the time the bot
    // arrives; the vector outlives the walks and is taken by reference.
    bot.onStop.AddListener([&arrivals, i] { ++arrivals[static_cast<size_t>(i)]; });
    bot.GoTo(engine::Vec3(0, 0, 0));
    walkers.push_back(&bot);
  }
  // Counting entries equal to exactly 1 also catches a bot that reports its arrival twice, since
  // its entry would then no longer match.
  ASSERT_TRUE(bots.StepUntil([&] { return std::count(arrivals.begin(), arrivals.end(), 1) == 3; }, 15));
  for (BotNavigation* bot : walkers) {
    EXPECT_FALSE(bot->isMoving());
    // The product zeroes the height, so the distance is measured on the floor alone.
    EXPECT_LT(glm::length(bot->transform().position() * engine::Vec3(1, 0, 1)), 0.8f) << "it got close";
  }

  // Stunned within reach of its spot, a bot stands still and has not arrived.
  BotNavigation& stunned = bots.Bot("Stunned", {0, 0, -1.2f});
  int heard = 0;
  stunned.onStop.AddListener([&] { ++heard; });
  stunned.GoTo(engine::Vec3(0, 0, -0.6f));
  ASSERT_TRUE(stunned.Stun());
  bots.Step(4);
  EXPECT_EQ(heard, 0);
  // The walk is held, not cancelled: the bot still counts as moving though its agent stands.
  EXPECT_TRUE(stunned.isMoving());
}

TEST(BotNavigationTest, WithoutALiveExitABotSaysSoAndStaysPut) {
  BotWorld bots;
  engine::Transform& exit = bots.Point("Exit", {6, 0, 6});
  BotNavigation::AddExitPoint(exit);
  // The exit stays registered while its object goes, so GoToExit has to notice that the registered
  // point is no longer alive.
  bots.world.Destroy(exit.object());
  bots.Step(0.05);
  BotNavigation& bot = bots.Bot("Bot", {0, 0, 0});
  bot.GoToExit();
  EXPECT_FALSE(bot.isMoving());
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "no exit"));
  bots.Step(1);
  // The bot's own height is used in the expected value, so only x and z are really compared, and
  // those must match exactly.
  EXPECT_TRUE(bot.object().transform().position() == engine::Vec3(0, bot.transform().position().y, 0));
}

TEST(BotNavigationTest, TeleportingPutsTheBotThereAndItWalksOnFromThere) {
  BotWorld bots;
  BotNavigation& bot = bots.Bot("Bot", {0, 0, 0});
  bot.TeleportToPoint(engine::Vec3(-7, 0, 7));
  bots.Step(0.2);
  EXPECT_NEAR(glm::distance(bot.transform().position(), engine::Vec3(-7, 0, 7)), 0, 0.2f);
  bool arrived = false;
  bot.onStop.AddListener([&] { arrived = true; });
  bot.GoTo(engine::Vec3(-7, 0, 3));
  ASSERT_TRUE(bots.StepUntil([&] { return arrived; }));
  EXPECT_NEAR(bot.transform().position().z, 3, 0.3f);
}

}  // namespace
}  // namespace game
