// A long stay: an hour of play on the first shelter, then many shelter changes with play in
// between. Each time the player comes back, what the game holds (objects, tweens, routines,
// subscriptions, memory in use) must be within 5% of what it held on the first return after
// that first hour: nothing is left behind by a scene that was left, nor piles up with time. The
// scripted publisher only counts the analytics events, so the memory is the game's own.
//
// SHELTER_SOAK_HOURS sets the game time in all (default a few minutes; the first hour is
// shortened to half of it) and SHELTER_SOAK_CHANGES the number of shelter changes.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Endurance.h"
#include "support/Census.h"
#include "support/GameFixture.h"

namespace {

/// How long after arriving the census is taken: the same moment of each visit.
constexpr double kSettleSeconds = 5;

bool Within(size_t reference, size_t now, double share) {
  double allowed = std::max(1.0, static_cast<double>(reference) * share);
  return std::abs(static_cast<double>(now) - static_cast<double>(reference)) <= allowed;
}

class Soak : public support::GameFixture {
 protected:
  support::Census Arrive(const std::string& shelter) {
    world->LoadScene(shelter);
    Step(kSettleSeconds);
    return support::Census::Take(*world);
  }
};

TEST_F(Soak, WhatTheGameHoldsStaysLevelAcrossHoursAndShelterChanges) {
  const double hours = endurance::Size("SHELTER_SOAK_HOURS", 0.06);
  const int changes = static_cast<int>(endurance::Size("SHELTER_SOAK_CHANGES", 6));
  publisher.CountOnly();
  BootShipped();
  const std::vector<std::string> shelters = endurance::Shelters(*world);
  ASSERT_GE(shelters.size(), 1u);
  // The boot scene hands over to the shelter the player is in; that one is home.
  auto inShelter = [&] {
    return std::find(shelters.begin(), shelters.end(), world->activeScene().name()) != shelters.end();
  };
  for (int second = 0; second < 60 && !inShelter(); ++second) Step(1);
  ASSERT_TRUE(inShelter()) << "the game never opened a shelter";
  const std::string home = world->activeScene().name();
  const double firstHour = std::min(3600.0, hours * 3600 / 2);
  endurance::GoodPlayer player(*this);
  player.Play(firstHour);

  // The player comes home every other change and plays elsewhere between.
  std::vector<std::string> away;
  for (const auto& shelter : shelters)
    if (shelter != home) away.push_back(shelter);
  const double perChange = (hours * 3600 - firstHour) / changes;
  support::Census reference = Arrive(home);
  const size_t firstEvents = publisher.EventCount();
  std::printf("after the first hour: %s; %zu analytics events recorded\n", reference.ToString().c_str(),
              firstEvents);
  support::Census last = reference;
  for (int change = 1; change <= changes; ++change) {
    bool goingHome = away.empty() || change % 2 == 0;
    std::string shelter = goingHome ? home : away[(change / 2) % away.size()];
    support::Census census = Arrive(shelter);
    if (goingHome) {
      last = census;
      EXPECT_TRUE(Within(reference.objects, census.objects, 0.05) &&
                  Within(reference.tweens, census.tweens, 0.05) &&
                  Within(reference.routines, census.routines, 0.05) &&
                  Within(reference.subscriptions, census.subscriptions, 0.05) &&
                  Within(reference.heapBytes, census.heapBytes, 0.05))
          << fmt::format("after {} changes, back in {}: {}\nafter the first hour: {}", change, home,
                         census.ToString(), reference.ToString());
    }
    // Home is played only when there is nowhere else: what is bought there later would count.
    if (!goingHome || away.empty())
      player.Play(std::max(0.0, (away.empty() ? 1 : 2) * perChange - kSettleSeconds));
  }
  std::printf("after %.1f h and %d changes: %s; %zu analytics events recorded\n", hours, changes,
              last.ToString().c_str(), publisher.EventCount());
}

}  // namespace
