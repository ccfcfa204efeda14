// The autoplayer's goals on the shipped game: it buys pads, carries towels, takes the offers,
// runs the zones (reception and clearing pads), crosses between the shelters by their exit
// pads, answers the idle warning, puts incidents right, and owns up when it has nothing to do.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "autoplay/Autoplayer.h"
#include "autoplay/Hands.h"
#include "autoplay/Pads.h"
#include "autoplay/Situation.h"
#include "autoplay/goals/CollectMoney.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/stacks/StackManager.h"
#include "game/kit/actions/Destroyer.h"
#include "game/kit/movement/Player.h"
#include "game/shelter/events/PandemicIncident.h"
#include "game/shelter/incidents/FireIncident.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/TrashCanDropIncident.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"
#include "play/SecondShelter.h"
#include "support/GameFixture.h"

namespace {

/// Lets the autoplayer play `run` for `seconds` of game time, stuck after `stuckSeconds` without progress.
autoplay::Report PlayFor(support::GameRun& run, double seconds, double stuckSeconds, bool takeOffers = true) {
  autoplay::Autoplayer::Options options;
  options.gameSeconds = seconds;
  options.stuckSeconds = stuckSeconds;
  options.takeOffers = takeOffers;
  autoplay::Autoplayer player(run, options);
  return player.Play([] { return 0; });
}

class Autoplay : public support::GameFixture {
 protected:
  autoplay::Report Play(double seconds, double stuckSeconds = 60) {
    return PlayFor(*this, seconds, stuckSeconds);
  }
};

TEST_F(Autoplay, CollectsMoneyAndBuysTheFirstPads) {
  BootShipped();
  std::vector<std::string> visited;
  autoplay::Autoplayer::Options options;
  options.gameSeconds = 20;
  options.onMoment = [&](const std::string& moment) { visited.push_back(moment); };
  autoplay::Autoplayer player(*this, options);
  autoplay::Report report = player.Play([] { return 0; });
  EXPECT_FALSE(report.stuck);
  EXPECT_EQ(report.frames, 20 * 60);
  EXPECT_GE(report.padsFilled, 2);
  ASSERT_GE(visited.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(visited.begin(), visited.begin() + 2),
            (std::vector<std::string>{"001-start", "002-FlopHouse1"}));
  EXPECT_NE(std::find_if(visited.begin(), visited.end(),
                         [](const std::string& moment) { return moment.ends_with("-filled_Bench_Pad"); }),
            visited.end());
}

TEST_F(Autoplay, FromAFreshStartItTakesBothOffersCarriesTowelsAndEarnsStars) {
  BootShipped();
  std::vector<std::string> moments;
  autoplay::Autoplayer::Options options;
  options.gameSeconds = 35;
  options.onMoment = [&](const std::string& moment) { moments.push_back(moment.substr(4)); };
  autoplay::Autoplayer player(*this, options);
  autoplay::Report report = player.Play([] { return 0; });
  EXPECT_FALSE(report.stuck);
  EXPECT_EQ(report.shelter, "FlopHouse1");
  EXPECT_GE(report.padsFilled, 3);
  EXPECT_GE(report.itemsDelivered, 4) << "at least one full carry of towels into the basket";
  EXPECT_GE(report.videosWatched, 1) << "the money bag, for a video";
  EXPECT_EQ(report.gemOffersTaken, 1) << "the gem chest";
  EXPECT_GT(report.stars, 0);
  EXPECT_EQ(report.level, 2);
  for (const char* moment : {"video_watched", "gem_offer_taken,_5_gems", "delivered_4_items", "level_2"})
    EXPECT_NE(std::find(moments.begin(), moments.end(), moment), moments.end()) << moment;
}

TEST_F(Autoplay, WithMoneyToSpendItOpensTheZonesAdmitsHobosAndCleansStations) {
  BootShipped();
  std::vector<std::string> moments;
  autoplay::Autoplayer::Options options;
  // Long enough to buy every room, the staff and the upgrades first, and then to serve.
  options.gameSeconds = 150;
  options.startMoney = 5000;
  options.stayInShelter = true;
  options.onMoment = [&](const std::string& moment) { moments.push_back(moment.substr(4)); };
  autoplay::Autoplayer player(*this, options);
  autoplay::Report report = player.Play([] { return 0; });
  EXPECT_FALSE(report.stuck);
  EXPECT_EQ(report.shelter, "FlopHouse1") << "the exit pads are left alone";
  auto seen = [&](const std::string& part) {
    return std::any_of(moments.begin(), moments.end(),
                       [&](const std::string& m) { return m.find(part) != std::string::npos; });
  };
  for (const char* pad : {"filled_Kitchen_Pad", "filled_Shower_Pad", "_Reception", "Clearing_Pad"})
    EXPECT_TRUE(seen(pad)) << pad;
  EXPECT_TRUE(Find("Kitchen").activeInHierarchy());
  EXPECT_EQ(report.shelterHealth.botsStuck, 0) << report.shelterHealth.firstProblem;
  EXPECT_GT(report.shelterHealth.recentIncome, 0) << "the zones pay into their stacks";
}

TEST_F(Autoplay, LeavesAloneThePadsThatOnlyAWorkerFills) {
  BootShipped("FlopHouse1");
  Step(1);
  // The cook's serving spot shows while a visitor eats; only a cook at work fills it, so a
  // player waiting on it would wait for as long as the cook keeps serving.
  engine::Transform* spot = nullptr;
  for (auto* room : world->FindAll<game::RoomController>(true)) {
    if (room->object().name != "Kitchen") continue;
    room->OpenRoom();
    spot = room->object().transform().Find("Serving 1");
  }
  ASSERT_NE(spot, nullptr);
  spot->object().SetActive(true);
  ASSERT_TRUE(spot->object().activeInHierarchy());
  std::vector<autoplay::Pad> pads = autoplay::FindPads(*world);
  auto has = [&](const std::string& end) {
    return std::any_of(pads.begin(), pads.end(),
                       [&](const autoplay::Pad& pad) { return pad.path.ends_with(end); });
  };
  EXPECT_TRUE(has("Bench Pad"));
  EXPECT_FALSE(has("Serving 1"));
}

TEST_F(Autoplay, SavingForAPadItFetchesTheBiggestPileRatherThanTheNearestStack) {
  BootShipped("FlopHouse1");
  StepPastCover();
  // Nothing in hand; the stack beside the player holds one banknote, the one across the shelter
  // enough for the bench pad. The player's own passing keeps a near stack nearly empty, so
  // heading for the nearest would fetch a banknote at a time while the pile waits.
  game::MoneyManager* money = game::MoneyManager::BaseInstance(*world);
  ASSERT_NE(money, nullptr);
  money->Buy(money->Money());
  game::MoneyStack* near = nullptr;
  game::MoneyStack* far = nullptr;
  for (game::MoneyStack* stack : world->FindAll<game::MoneyStack>(true)) {
    if (stack->object().name == "Money Stack") near = stack;
    if (stack->object().name == "Money Stack 2") far = stack;
  }
  ASSERT_TRUE(near != nullptr && far != nullptr);
  engine::Object& farObject = far->object();
  farObject.SetActive(true);
  near->Add(1);
  far->Add(30);
  Step(0.1);
  autoplay::Memory memory;
  autoplay::Hands hands(*this);
  autoplay::CollectMoney saving(true);
  auto farAway = [&] {
    return glm::distance(game::Player::GetTransform(*world)->position(), farObject.transform().position());
  };
  const float before = farAway();
  for (int frame = 0; frame < 120; ++frame) {
    autoplay::Situation now{*world, game::Player::GetTransform(*world), frame / 60.0, memory};
    hands.NextFrame();
    bool wanted = saving.Wanted(now);
    if (frame == 0) {
      ASSERT_TRUE(wanted) << "what the stacks owe pays for the bench pad";
    }
    if (!wanted) break;
    saving.Act(now, hands);
    StepFrames(1);
  }
  EXPECT_LT(farAway(), before - 3) << "two seconds on the way to the pile";
}

TEST_F(Autoplay, StocksTheShowersTowelShelfWhenItRunsOut) {
  BootShipped("FlopHouse1");
  for (auto* room : world->FindAll<game::RoomController>(true)) {
    if (room->object().name == "Shower") room->OpenRoom();
  }
  auto shelves = world->FindAll<game::ObjectDispenserPreEventPoint>();
  ASSERT_EQ(shelves.size(), 1u);
  game::StackManager& shelf = *shelves.front()->StackManager;
  ASSERT_EQ(shelf.Count(), 0) << "opened without its pad: empty";
  int stocked = 0;
  shelf.OnAdded.Add([&] { ++stocked; });
  autoplay::Report report = Play(90);
  EXPECT_FALSE(report.stuck);
  EXPECT_GE(stocked, 4) << "a full carry of towels from the laundry table onto the shelf";
}

TEST_F(Autoplay, TapsAwayTheIdleWarningAndPlaysOn) {
  BootShipped("FlopHouse1");
  Step(61);
  ASSERT_NE(world->Find("AFK_Warning"), nullptr) << "a minute without input brings the warning up";
  autoplay::Report report = Play(20);
  EXPECT_EQ(world->Find("AFK_Warning"), nullptr);
  EXPECT_GE(report.padsFilled, 1) << "the game goes on after the tap";
}

TEST_F(Autoplay, StopsAndSaysSoWhenNothingCanBeDone) {
  BootShipped("Demo");
  autoplay::Report report = Play(30, 5);
  EXPECT_TRUE(report.stuck);
  EXPECT_LT(report.gameSeconds, 6);
  EXPECT_EQ(report.lastGoal, "none");
}

/// The second shelter with its hall's rooms open, where incidents can break out.
class AutoplayInTheHall : public play::SecondShelter {
 protected:
  autoplay::Report Play(double seconds, double stuckSeconds = 60) {
    return PlayFor(*this, seconds, stuckSeconds);
  }
};

TEST_F(AutoplayInTheHall, PutsOutTheKitchenFireAndStopsTheTrashThrowerAndSweepsUpAfterIt) {
  Open();
  OpenTheHall();
  auto& fire = Get<game::FireIncident>("Fire Incident");
  game::IncidentsManager::Instance(*world)->StartIncident(&fire);
  ASSERT_TRUE(fire.Activated) << "the kitchen catches fire";
  Play(40, 40);
  EXPECT_FALSE(fire.Activated) << "put out on its pad";
  EXPECT_FALSE(Find("Kitchen/Fire/Flames").activeSelf());

  auto& trash = Get<game::TrashCanDropIncident>("Trash Drop Incident");
  game::IncidentsManager::Instance(*world)->StartIncident(&trash);
  engine::Object* made = assets->Instantiate("Templates/Hobo", {4, 0, 6}, engine::Quat(1, 0, 0, 0));
  ASSERT_NE(made, nullptr);
  auto& hobo = made->AddComponent<game::EventActor>();
  trash.UsingEvent->LastActor = engine::Handle<game::EventActor>(&hobo);
  trash.UsingEvent->OnActivated.Raise();
  Step(6);
  ASSERT_TRUE(trash.Activated);
  // Thrown trash, which the player sweeps away by walking over it; the recycler's bin holds
  // bags of that name too.
  auto litter = [&] {
    auto sweepers = world->FindAll<game::Destroyer>();
    return std::count_if(sweepers.begin(), sweepers.end(),
                         [](game::Destroyer* sweeper) { return sweeper->object().name == "Trash"; });
  };
  ASSERT_GT(litter(), 0) << "thrown about already";
  Play(60, 60);
  EXPECT_FALSE(trash.Activated) << "the thrower is tasered on its pad";
  EXPECT_EQ(litter(), 0) << "and what it threw is walked over and swept up";
}

class AutoplayAtTheEvents : public play::SecondShelterEvents {};

TEST_F(AutoplayAtTheEvents, AnswersTheOfferOfAnEventThatRanOutSoTheEventEnds) {
  auto& pandemic = Get<game::PandemicIncident>("Pandemic");
  for (bool take : {false, true}) {
    SCOPED_TRACE(take ? "offers taken" : "offers left");
    // More sick than anyone carries in a few seconds: the time runs out, the prolong offer
    // comes up by itself, and the pandemic waits for its answer. Without offers no pick-up is
    // walked onto (walking off one closes whatever the banner shows).
    pandemic.HobosSpawnCount = 30;
    pandemic.IncidentTime = 8;
    ASSERT_TRUE(pandemic.TryStartEvent(&Scheduler()));
    autoplay::Report report = PlayFor(*this, 40, 60, take);
    EXPECT_FALSE(pandemic.Activated) << "the offer was answered and the pandemic ended";
    EXPECT_FALSE(Scheduler().eventActive);
    EXPECT_FALSE(Banner().IsBannerActive());
    if (take) {
      EXPECT_GE(report.videosWatched, 1) << "a player who takes offers prolongs";
    }
  }
}

}  // namespace
