#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Signal.h"
#include "game/economy/currencies/IDailyTaskProgress.h"
#include "game/framework/core/BaseFeature.h"
#include "game/meta/daily_tasks/TaskConfigData.h"

namespace engine {
class Assets;
class Random;
class World;
}  // namespace engine

namespace game {

class AnalyticsFeature;
class CurrenciesFeature;
class ISaveFeature;
class LevelFeature;
class MonoFeature;
class RuntimeUIFeature;
class TimerFeature;

/// The daily tasks: a set of up to five small goals that the economy and the shelter report
/// progress on by task id. Each finished task pays tokens when claimed in the task table, and a
/// finished set pays a gem bonus once. A new set is drawn when the reset time has passed since
/// the last draw; the draw spreads a fixed token budget over the tasks, and the bigger a task's
/// reward, the higher its goal.
///
/// The set lives in memory for the whole run and is written into the active shelter's file
/// whenever it changes; so is whether its bonus was paid. Progress counts only once the tasks
/// are switched on, but a set is drawn and kept even before.
class DailyTaskFeature : public BaseFeature<>, public IDailyTaskProgress {
 public:
  static constexpr std::string_view ResourcePath = "Configs/DailyTasks";
  static constexpr std::string_view ButtonPath = "UI/DailyTask/DailyTaskButton";
  static constexpr std::string_view PopupPath = "DailyTasks/DailyTasksTable";
  static constexpr std::string_view PopupModelPath = "PopupNoModel";
  static constexpr std::string_view SaveKeyTasksUnlocked = "DailyTasksUnlocked";
  static constexpr std::string_view SaveKeyTasks = "DailyTasks";
  static constexpr std::string_view SaveKeyLastGenerated = "DailyTasksLastGenerated";
  static constexpr std::string_view SaveKeyTasksReward = "DailyTasksRewardClaimed";
  static constexpr std::string_view SaveKeyUnlockedTaskIds = "DailyTasksUnlockedTaskIds";
  static constexpr std::string_view DailyTasksShownBefore = "DailyTasksFirstTime";

  /// Raised after a new set was drawn.
  engine::Signal<> OnTasksRegenerated;
  /// Raised when a task reaches its goal.
  engine::Signal<> OnTaskCompleted;

  /// Loads the rules, makes the button when the tasks are on, opens the default kinds, then
  /// loads the saved set or draws a new one, and starts watching for the reset time.
  void Initialize();

  void TryProgressTask(std::string_view taskId, int progressAmount) override;
  /// Pays a task's tokens and marks it claimed; the row offers this only for a finished task.
  void TryCompleteTask(std::string_view taskId);
  /// Pays the all-tasks bonus, once per set.
  void ClaimCurrencyReward();
  void UnlockTask(std::string_view id) override;
  /// Switches the tasks on for good and draws a fresh set.
  void UnlockTasksButton();
  bool AreTasksUnlocked() const;
  /// Makes the task button once per run, when the tasks are on.
  void GenerateTasksButton();
  void GenerateNewDailyTasks();
  void ShowDailyTablePopup();
  bool ShownBefore() const;
  bool IsCurrencyRewardClaimed() const { return currencyRewardClaimed_; }
  bool AllCurrentTasksCompleted() const;
  int GetTotalTasksAmount() const { return static_cast<int>(tasks_.size()); }
  int GetCompletedTasksAmount() const;
  int GetHardCurrencyRewardAmount() const;
  /// The set, in its order.
  std::vector<CurrentTaskConfig> GetCurrentTasksList() const { return tasks_; }
  const std::vector<CurrentTaskConfig>& CurrentTasks() const { return tasks_; }
  void SetCurrentTasks(std::vector<CurrentTaskConfig> tasks) { tasks_ = std::move(tasks); }
  /// The task of that id in the set, or nullptr.
  const CurrentTaskConfig* FindTask(std::string_view taskId) const;
  /// Ticks until the next draw; never below zero.
  engine::Ticks TimeLeftUntilReset() const;
  engine::Ticks GenerationTime() const { return generatedAt_; }
  bool IsButtonCreated() const { return buttonCreated_; }
  /// The unlocked kinds, in the order they were opened.
  const std::vector<std::string>& UnlockedTaskIds() const { return unlockedIds_; }
  const TaskConfigData* Config() const { return config_.get(); }

  /// One task of a drawn set: its kind and its reward.
  struct Draw {
    const TaskData* task = nullptr;
    int reward = 0;
  };
  /// The unlocked kinds in a random order: each gets a random key and they are sorted by it,
  /// equal keys keeping their order.
  static std::vector<const TaskData*> Shuffle(std::vector<const TaskData*> candidates,
                                              engine::Random& random);
  /// The draw itself: takes the shuffled kinds in turn while the set has room, dropping the
  /// richest when the budget is passed, swaps statics for scaling kinds when the budget could no
  /// longer be reached, then raises random scaling rewards until the budget is spent.
  static std::vector<Draw> DrawSet(const std::vector<const TaskData*>& candidates,
                                   const TaskConfigData& config, engine::Random& random);

  void Dispose() override;

  static void Describe(engine::Schema<DailyTaskFeature>& feature);

 private:
  CurrentTaskConfig* Find(std::string_view taskId);
  void SaveTasks();
  void SaveUnlockedIds();
  /// Reads the saved set (none when absent or empty); false when its text is not readable.
  bool LoadTasks();
  void LoadUnlockedIds();
  void CheckResetTime();
  engine::Ticks UtcNow() const;
  double MinutesSinceGeneration(engine::Ticks now) const;

  LevelFeature* _levelFeature = nullptr;
  MonoFeature* _monoFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  CurrenciesFeature* _currenciesFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  engine::Assets* _assets = nullptr;
  engine::World* _world = nullptr;

  std::shared_ptr<TaskConfigData> config_;
  std::vector<std::string> unlockedIds_;
  std::vector<CurrentTaskConfig> tasks_;
  engine::Ticks generatedAt_ = 0;
  bool currencyRewardClaimed_ = false;
  bool buttonCreated_ = false;
  engine::Connection update_;
};

}  // namespace game
