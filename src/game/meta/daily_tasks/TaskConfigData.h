#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// One kind of daily task the game knows. A static kind is a one-off action (goal 1) worth a
/// fixed reward; any other kind scales, its goal growing with the reward the draw gives it.
struct TaskData {
  /// Shown in the task's row; "{X}" stands for the goal.
  std::string title;
  bool isStatic = false;
  /// Goal at a reward of one token (scaling kinds).
  int baseTarget = 1;
  /// Goal added for each further token of reward (scaling kinds).
  int targetIncrement = 0;
  /// The reward of a static kind.
  int reward = 1;
  std::string id;
  /// Open from the start; other kinds are unlocked by buy pads and scenes.
  bool isEligible = false;

  static void Describe(engine::Schema<TaskData>& task) {
    task.Field("title", &TaskData::title)
        .Field("isStatic", &TaskData::isStatic)
        .Field("baseTarget", &TaskData::baseTarget)
        .Field("targetIncrement", &TaskData::targetIncrement)
        .Field("reward", &TaskData::reward)
        .Field("id", &TaskData::id)
        .Field("isEligible", &TaskData::isEligible);
  }
};

/// The rules of the daily tasks: the token budget of a set, how many tasks it holds, the
/// largest reward of a scaling task, the minutes a set lasts, the gems of the all-tasks bonus,
/// and every task kind.
class TaskConfigData : public engine::Asset {
 public:
  int maxDailyCoins = 15;
  int maxTasks = 5;
  int maxTaskReward = 5;
  int resetTime = 1440;
  int taskHardCurrencyRewardAmount = 3;
  std::vector<TaskData> tasks;

  static void Describe(engine::Schema<TaskConfigData>& config) {
    config.Field("maxDailyCoins", &TaskConfigData::maxDailyCoins)
        .Field("maxTasks", &TaskConfigData::maxTasks)
        .Field("maxTaskReward", &TaskConfigData::maxTaskReward)
        .Field("resetTime", &TaskConfigData::resetTime)
        .Field("taskHardCurrencyRewardAmount", &TaskConfigData::taskHardCurrencyRewardAmount)
        .Field("tasks", &TaskConfigData::tasks);
  }
};

/// How long the daily tasks wait before they show themselves once unlocked; nothing reads it.
class DailyTasksUnlockConfig : public BaseControllerConfig {
 public:
  float ShowDelay = 5;

  static void Describe(engine::Schema<DailyTasksUnlockConfig>& config) {
    config.Base<BaseControllerConfig>().Field("ShowDelay", &DailyTasksUnlockConfig::ShowDelay);
  }
};

/// One task of the current set: its place in the set (from 1), its kind, its text with the goal
/// written in, and how far it has come.
struct CurrentTaskConfig {
  int guid = 0;
  std::string id;
  std::string name;
  int progress = 0;
  int goal = 0;
  bool isCompleted = false;
  bool rewardClaimed = false;
  int reward = 0;

  CurrentTaskConfig() = default;
  CurrentTaskConfig(std::string taskId, std::string taskName, int taskGoal, int taskReward, int taskGuid)
      : guid(taskGuid),
        id(std::move(taskId)),
        name(std::move(taskName)),
        goal(taskGoal),
        reward(taskReward) {}
};

}  // namespace game
