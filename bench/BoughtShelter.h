#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/GameRun.h"

namespace bench {

/// The first shelter as a late-game player has it: booted on the shipped content with every
/// pad bought through the pads' own purchase step, so that it keeps up as rooms are added.
/// Benchmarks add walking bots to it and send them on errands.
class BoughtShelter : public support::GameRun {
 public:
  static constexpr const char* kScene = "FlopHouse1";
  /// Game seconds of one frame, as the game steps them.
  static constexpr float kFrame = 1.0f / 60.0f;

  /// Boots the shelter and buys all of it; false (with the reason in `error`) when the game
  /// does not start or a pad stays unbought.
  bool Open(std::string& error);
  /// Buys every pad that is open, round after round, until none is left; returns how many.
  int BuyEveryPad();

  /// Points on the navigation mesh spread over the shelter, the same on every run.
  std::vector<engine::Vec3> Spots(int count);
  /// Puts `count` hobos on the mesh, each walking to a spot of its own.
  void AddWalkers(int count);
  /// One frame: every walker whose turn it is (a ninetieth of them each frame, so each every
  /// 1.5 s) is sent to its next spot, then the game steps.
  void WalkFrame();

  std::vector<engine::Vec3> spots;
  std::vector<engine::Handle<engine::Object>> walkers;

 private:
  /// Only errors reach the console while the game runs here.
  engine::Log::Capture errorsOnly_{[](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error)
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }};
  std::size_t nextSpot_ = 0;
  int frame_ = 0;
};

/// Every walker is sent on a new errand once in this many frames.
constexpr int kErrandFrames = 90;

}  // namespace bench
