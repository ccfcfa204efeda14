#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "autoplay/Encounters.h"
#include "autoplay/Hands.h"
#include "autoplay/Pads.h"
#include "autoplay/Planner.h"
#include "autoplay/ShelterWatch.h"
#include "autoplay/Situation.h"

namespace support {
class GameRun;
}

namespace autoplay {

/// A pad bought: when (game seconds since the run began), where, and for how much.
struct Purchase {
  double second = 0;
  std::string shelter;
  std::string pad;
  uint32_t price = 0;
};

/// How a run ended.
struct Report {
  double gameSeconds = 0;
  double wallSeconds = 0;
  int64_t frames = 0;
  std::string shelter;
  int padsFilled = 0;
  int64_t money = 0;
  /// Items that left the player's carry for where they were wanted.
  int itemsDelivered = 0;
  /// Rewarded videos the game played for the player.
  int videosWatched = 0;
  /// Rises of the gem balance right after the gem chest was walked to: gem offers taken.
  int gemOffersTaken = 0;
  /// Star points earned in all, and the level they make, as the level bar counts them.
  int stars = 0;
  int level = 0;
  int errors = 0;
  uint64_t checksum = 0;
  /// No progress for `Options::stuckSeconds` of game time.
  bool stuck = false;
  std::string lastGoal;
  /// How the shelter's hobos, queues, stations and income fared (see ShelterWatch).
  ShelterHealth shelterHealth;
  /// The incidents, events, recycling and windows it met.
  Encountered met;
  /// Every purchase, in order.
  std::vector<Purchase> purchases;
  /// The shelters found with every pad bought, and the game second when that was first seen.
  std::map<std::string, double> completedAt;
  /// Times the game was quit and started again on the same folder.
  int restarts = 0;
};

/// Plays the booted game for a while as a player would: each frame the planner picks a goal,
/// which acts through the stick and taps only. It watches for progress (pads filling, shelter
/// changes, money) and stops early when there has been none for too long.
class Autoplayer {
 public:
  struct Options {
    double gameSeconds = 180;
    double stuckSeconds = 60;
    /// Money the player is given on arriving in the first shelter (0: none), for runs that
    /// buy everything quickly.
    int64_t startMoney = 0;
    /// Never takes an exit pad: the run stays in the shelter it starts in.
    bool stayInShelter = false;
    /// Takes the video and gem offers; without, every purchase is paid from earnings.
    bool takeOffers = true;
    /// Ends the run once both shelters are complete and it is back in the first (with
    /// `stayInShelter`, once the first is complete).
    bool untilAllBought = false;
    /// Game seconds a complete shelter other than the first is still played (its incidents and
    /// events put right) before the player goes home.
    double lingerSeconds = 0;
    /// Quits and starts the game again on the same storage every so many game seconds (0:
    /// never), as a player who plays in short sittings.
    double restartEverySeconds = 0;
    /// Called at each notable moment with a short name for it ("start", "FlopHouse2").
    std::function<void(const std::string&)> onMoment;
    /// Called when the chosen goal changes, and every few game seconds while it holds, with the
    /// game second and the goal's name.
    std::function<void(double, const std::string&)> onGoal;
  };

  Autoplayer(support::GameRun& run, Options options);

  /// Plays until the time is up or the player is stuck; `errors` is the count of errors
  /// logged so far, read at the end.
  Report Play(const std::function<int()>& errors);

 private:
  void Observe(Report& report);
  void ObserveCompletion(Report& report, const std::vector<Pad>& pads);
  /// Closes the game as a player does (the savers write) and starts it again on the storage.
  bool Restart(Report& report);
  void ObserveRewards(Report& report);
  void Moment(const std::string& what);

  support::GameRun& run_;
  Options options_;
  Hands hands_;
  Planner planner_;
  Memory memory_;
  ShelterWatch watch_;
  Encounters encounters_;
  bool moneyGiven_ = false;
  std::map<std::string, uint32_t> counts_;
  std::string shelter_;
  int64_t money_ = 0;
  int carried_ = 0;
  int delivered_ = 0;
  size_t videos_ = 0;
  uint64_t gems_ = 0;
  int stars_ = 0;
  int level_ = 0;
  double lastProgress_ = 0;
  double arrivedAt_ = 0;
  double toldAt_ = 0;
  std::string firstShelter_;
  /// Since when no buy pad has been open in this shelter, or negative.
  double noPadSince_ = -1;
  /// When the gem offer goal last acted.
  double gemOfferAt_ = -1e9;
  int moments_ = 0;
  bool choosing_ = false;
};

/// The money the player's currency bar shows, read as a player reads it ("1.25K" is 1250);
/// 0 while there is no bar.
int64_t ShownMoney(engine::World& world);

}  // namespace autoplay
