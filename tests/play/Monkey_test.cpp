// A monkey at the controls of the shipped game: random sticks, taps, double taps, pauses,
// clock jumps, failed videos and shelter changes, with stretches of good play between them so
// that it reaches what a player reaches. Nothing may log an error, and the screen may never
// stay frozen or covered with nothing to tap.
//
// SHELTER_MONKEY_HOURS sets the game time shared by the seeds (default a couple of minutes),
// SHELTER_MONKEY_SEEDS their number and SHELTER_MONKEY_FIRST_SEED the first one.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <random>
#include <string>

#include "Endurance.h"
#include "autoplay/Situation.h"
#include "engine/ui/UiSystem.h"
#include "support/Census.h"
#include "support/GameFixture.h"

namespace {

constexpr int kFramesPerSecond = 60;
/// How long the screen may stay frozen or covered with nothing to tap: longer than any fade
/// or loading screen the game shows.
constexpr double kLongestHold = 15;

class Monkey : public support::GameFixture {
 protected:
  /// Arrivals in each scene, counted.
  std::map<std::string, int> visited;

  /// Plays `seconds` of frames with random hands; fails at the first screen left stuck.
  void Romp(uint64_t seed, double seconds) {
    std::mt19937_64 dice(seed);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(dice) < p; };
    auto between = [&](double low, double high) {
      return std::uniform_real_distribution<double>(low, high)(dice);
    };
    auto pixel = [&] {
      return engine::Vec2{static_cast<float>(between(0, kScreen.x)),
                          static_cast<float>(between(0, kScreen.y))};
    };
    endurance::GoodPlayer good(*this);
    const std::vector<std::string> shelters = endurance::Shelters(*world);
    ASSERT_FALSE(shelters.empty());
    const auto budget = static_cast<int64_t>(seconds * kFramesPerSecond);
    int64_t played = 0;
    int64_t stuckSince = -1;
    std::string scene = world->activeScene().name();
    auto frames = [&](int count) {
      for (int i = 0; i < count && played < budget; ++i, ++played) {
        StepFrames(1);
        if (world->activeScene().name() != scene) {
          scene = world->activeScene().name();
          ++visited[scene];
        }
        if (played % 30 != 0) continue;
        bool held = world->time.timeScale == 0 || endurance::Covered(*world);
        if (!held || !endurance::TappableButtons(*world).empty()) {
          stuckSince = -1;
        } else if (stuckSince < 0) {
          stuckSince = played;
        } else if (played - stuckSince > kLongestHold * kFramesPerSecond) {
          engine::Object* top = world->GetSystem<engine::UiSystem>().HitTest(kScreen * 0.5f);
          FAIL() << fmt::format(
              "seed {}: at {:.0f} s in {} the screen is {} with nothing to tap (on top: {})", seed,
              played / 60.0, world->activeScene().name(), world->time.timeScale == 0 ? "frozen" : "covered",
              top != nullptr ? autoplay::PathOf(*top) : "nothing");
        }
      }
    };
    while (played < budget && !testing::Test::HasFatalFailure()) {
      double roll = between(0, 1);
      if (roll < 0.25) {
        // The stick, held a while in any direction and any depth.
        double angle = between(0, 6.2832);
        double depth = chance(0.2) ? between(0, 0.3) : between(0.3, 1);
        Stick({static_cast<float>(std::cos(angle) * depth), static_cast<float>(std::sin(angle) * depth)});
        frames(static_cast<int>(between(0.1, 3) * kFramesPerSecond));
        Stick({0, 0});
      } else if (roll < 0.40) {
        // A tap or a double tap: anywhere, or on a button the player can see.
        std::vector<engine::Vec2> buttons = endurance::TappableButtons(*world);
        engine::Vec2 at = !buttons.empty() && chance(0.7) ? buttons[dice() % buttons.size()] : pixel();
        Tap(at);
        if (chance(0.3)) Tap(at);
        played += chance(0.3) ? 4 : 2;
      } else if (roll < 0.46) {
        // The game sent to the background, often long enough for the clock to move on.
        world->ApplicationFocus(false);
        world->ApplicationPause(true);
        if (chance(0.5)) clock->AdvanceSeconds(between(1, 3 * 86400));
        world->ApplicationPause(false);
        world->ApplicationFocus(true);
        frames(2);
      } else if (roll < 0.50) {
        // The device's clock jumps, forwards by up to days or back by up to a day.
        clock->AdvanceSeconds(chance(0.7) ? between(1, 3 * 86400) : -between(1, 86400));
        frames(2);
      } else if (roll < 0.55) {
        // Videos stop loading, fail when shown, or come back.
        if (chance(0.4)) {
          publisher.SetRewardedReady(chance(0.5));
        } else {
          publisher.QueueRewarded({false, static_cast<int>(between(0, 90))});
        }
      } else if (roll < 0.58) {
        // Another shelter, as an exit pad would take the player there.
        world->LoadScene(shelters[dice() % shelters.size()]);
        frames(static_cast<int>(between(0, 2) * kFramesPerSecond));
      } else if (roll < 0.68) {
        // Hands off, sometimes long enough for the idle warning.
        frames(static_cast<int>((chance(0.2) ? between(55, 75) : between(0.5, 5)) * kFramesPerSecond));
      } else {
        // Good play, so that pads fill, rooms open and popups come.
        double stretch = std::min(between(5, 40), static_cast<double>(budget - played) / kFramesPerSecond);
        int64_t before = played;
        good.Play(stretch);
        played = before + static_cast<int64_t>(stretch * kFramesPerSecond);
        // The screen was not watched meanwhile, so a hold seen before it is over: two loading
        // covers either side of half a minute of play are not one long stuck screen.
        stuckSince = -1;
        frames(1);
      }
    }
  }
};

TEST_F(Monkey, NeverLogsAnErrorNorLeavesTheScreenStuck) {
  const double hours = endurance::Size("SHELTER_MONKEY_HOURS", 0.03);
  const int seeds = static_cast<int>(endurance::Size("SHELTER_MONKEY_SEEDS", 3));
  const auto first = static_cast<uint64_t>(endurance::Size("SHELTER_MONKEY_FIRST_SEED", 1));
  for (uint64_t run = first; run < first + seeds && !HasFatalFailure(); ++run) {
    seed = run;
    if (run == first) {
      BootShipped();
    } else {
      storage = {};
      Restart();
    }
    Romp(run, hours * 3600 / seeds);
    std::string arrivals;
    for (const auto& [scene, count] : visited) arrivals += fmt::format(" {} {}", scene, count);
    std::printf("seed %llu: %.0f s played, arrivals:%s; ends with %s\n", static_cast<unsigned long long>(run),
                hours * 3600 / seeds, arrivals.c_str(), support::Census::Take(*world).ToString().c_str());
    visited.clear();
  }
}

}  // namespace
