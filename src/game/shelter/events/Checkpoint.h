#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/Schema.h"

namespace game {

/// One goal of a timed event: the progress count that reaches it (patients healed, hobos
/// delivered, tickets sold) and the money it pays when it is the last one reached.
struct Checkpoint {
  int goal = 0;
  /// The reward as a multiple of the shelter's money-bag value.
  float coeff = 0.2f;
  int reward = 0;

  static void Describe(engine::Schema<Checkpoint>& checkpoint) {
    checkpoint.Field("goal", &Checkpoint::goal)
        .Field("coeff", &Checkpoint::coeff)
        .Field("reward", &Checkpoint::reward);
  }
};

/// A goal given as shares: of the event's total count and of its largest reward. The event
/// works out the whole numbers when it starts.
struct PercentCheckpoint {
  int GoalPercent = 0;
  int RewardPercent = 0;
  int calculatedGoal = 0;
  int calculatedReward = 0;

  static void Describe(engine::Schema<PercentCheckpoint>& checkpoint) {
    checkpoint.Field("GoalPercent", &PercentCheckpoint::GoalPercent)
        .Field("RewardPercent", &PercentCheckpoint::RewardPercent)
        .Field("calculatedGoal", &PercentCheckpoint::calculatedGoal)
        .Field("calculatedReward", &PercentCheckpoint::calculatedReward);
  }
};

/// Where an event stands against its goals: how many it has reached and what that has earned.
struct CheckpointProgress {
  int currentCheckpointIndex = 0;
  int earnedMoney = 0;

  void Reset() { *this = {}; }

  /// One more step of progress to `count`: passes at most one goal, whose reward then replaces
  /// what was earned before. True when a goal was passed.
  template <typename Goal>
  bool Advance(const std::vector<Goal>& checkpoints, int count, int (*goalOf)(const Goal&),
               int (*rewardOf)(const Goal&)) {
    if (currentCheckpointIndex >= static_cast<int>(checkpoints.size())) return false;
    const Goal& next = checkpoints[static_cast<size_t>(currentCheckpointIndex)];
    if (count < goalOf(next)) return false;
    earnedMoney = rewardOf(next);
    ++currentCheckpointIndex;
    return true;
  }
  bool Advance(const std::vector<Checkpoint>& checkpoints, int count) {
    return Advance<Checkpoint>(
        checkpoints, count, [](const Checkpoint& c) { return c.goal; },
        [](const Checkpoint& c) { return c.reward; });
  }
  bool Advance(const std::vector<PercentCheckpoint>& checkpoints, int count) {
    return Advance<PercentCheckpoint>(
        checkpoints, count, [](const PercentCheckpoint& c) { return c.calculatedGoal; },
        [](const PercentCheckpoint& c) { return c.calculatedReward; });
  }
};

/// Sets every checkpoint's reward to its coefficient times the money bag, to the nearest 100,
/// with one log line each that starts with `logPrefix`. A bag of 0 or less changes nothing.
void UpdateRewardsFromMoneyBag(std::vector<Checkpoint>& checkpoints, int moneyBag,
                               std::string_view logPrefix);

}  // namespace game
