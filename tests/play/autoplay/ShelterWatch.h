#pragma once

#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Maths.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace autoplay {

/// How the shelter's life stands at the latest look, for a check that it keeps going: what is
/// stuck or blocked for good has been so for longer than the watch's patience.
struct ShelterHealth {
  /// Bots (hobos, passers-by, workers) in the shelter at the latest look, and the most seen.
  int bots = 0;
  int mostBots = 0;
  /// Hobos that have stood on one spot, and bots that have been on one walk without getting
  /// there, for longer than the patience.
  int botsStuck = 0;
  /// Zones whose queue has had the same hobo at its head for longer than the patience.
  int queuesBlocked = 0;
  /// Stations that have been taken or dirty for longer than the patience.
  int stationsBlocked = 0;
  /// Banknotes paid into the zones' money stacks in the last `incomeWindowSeconds`.
  int recentIncome = 0;
  /// The first of the things stuck or blocked, to say where to look.
  std::string firstProblem;
};

/// Watches the hobos, the zones and their stations of the shelter being played, a look every
/// few game seconds, and keeps what a long run must not show: a hobo that stands for good, a
/// bot that never gets where it walks (jostling in a bunch moves it without taking it there),
/// a queue that never moves, a station that never frees, and money that stops coming in.
class ShelterWatch {
 public:
  explicit ShelterWatch(double patienceSeconds = 300, double incomeWindowSeconds = 600)
      : patience_(patienceSeconds), window_(incomeWindowSeconds) {}

  void Look(engine::World& world, double now);
  /// Forgets what it saw (a shelter change).
  void Reset();
  const ShelterHealth& health() const { return health_; }

 private:
  /// What was seen, and since when: a place, or which hobo headed a queue.
  struct Since {
    engine::Vec3 at{0};
    uint64_t who = 0;
    double since = 0;
  };
  void Problem(int& counter, const Since& seen, double now, const std::string& what);

  double patience_;
  double window_;
  double lastLook_ = -1;
  std::map<uint64_t, Since> bots_;
  std::map<uint64_t, Since> walks_;
  std::map<std::string, Since> queues_;
  std::map<std::string, Since> stations_;
  std::map<std::string, int> owed_;
  std::map<int64_t, int> incomeBySecond_;
  ShelterHealth health_;
};

}  // namespace autoplay
