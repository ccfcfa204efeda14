/*
 * Keeps a set of daily tasks: draws it at random from the unlocked tasks within a coin budget,
 * tracks progress, pays rewards and replaces the set once its time is up. Initialize loads the
 * rules, then the unlocked ids, then either restores the saved set or draws a new one; a per-frame
 * check repeats the draw later. The set, its generation time and its bonus flag belong together
 * and are saved together. Drawing replaces tasks_, so pointers into it don't outlive a new set,
 * and events are raised only after the state is saved.
 */
#include "game/meta/daily_tasks/DailyTaskFeature.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/popups/BasePopupModel.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/meta/daily_tasks/TaskSaveWrappers.h"

namespace game {
namespace {

constexpr SaveFileVariant kShelterFile = SaveFileVariant::FlopHouseSpecific;
constexpr SaveFileVariant kGeneralFile = SaveFileVariant::General;
constexpr engine::Ticks kTicksPerMinute = 60 * engine::kTicksPerSecond;
/// The last tick a calendar moment can have (9999-12-31 23:59:59.9999999).
constexpr engine::Ticks kLastTick = 3'155'378'975'999'999'999;

// The search goes on after the inserted text, so a replacement that contains the pattern isn't
// expanded again. The pattern must not be empty, as an empty one matches everywhere and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// Tells whether the budget is reachable if each non-static task rose to maxTaskReward; static
// rewards stay fixed. A static 10 and two others at 1 total 12; with a cap of 5 they reach 12 + 4
// + 4 = 20. The sum is 64-bit so that large caps can't overflow it.
bool CanStillReachMaxCoins(const std::vector<DailyTaskFeature::Draw>& drawn, int total,
                           const TaskConfigData& config) {
  int64_t reach = total;
  for (const auto& entry : drawn) {
    if (!entry.task->isStatic) reach += static_cast<int64_t>(config.maxTaskReward) - entry.reward;
  }
  return reach >= config.maxDailyCoins;
}

/// The first entry with the highest reward among those the filter keeps; end when none.
template <typename Keep>
std::vector<DailyTaskFeature::Draw>::iterator HighestReward(std::vector<DailyTaskFeature::Draw>& drawn,
                                                            Keep keep) {
  auto best = drawn.end();
  for (auto it = drawn.begin(); it != drawn.end(); ++it) {
    // The strict comparison keeps the earlier entry on a tie.
    if (keep(*it) && (best == drawn.end() || it->reward > best->reward)) best = it;
  }
  return best;
}

}  // namespace

void DailyTaskFeature::Initialize() {
  if (_assets != nullptr) config_ = _assets->Load<TaskConfigData>(ResourcePath);
  if (!config_) {
    engine::Log::Error("[DailyTaskFeature] No task rules at \"{}\"; the defaults serve, with no tasks",
                       ResourcePath);
    // From here on config_ is set, so the code below reads it without a check.
    config_ = std::make_shared<TaskConfigData>();
  }
  GenerateTasksButton();

  LoadUnlockedIds();
  bool added = false;
  // Tasks marked eligible in the rules join the unlocked ids. This has to come before any draw,
  // which takes only unlocked tasks; the list is written back only if it grew.
  for (const TaskData& task : config_->tasks) {
    if (task.isEligible &&
        std::find(unlockedIds_.begin(), unlockedIds_.end(), task.id) == unlockedIds_.end()) {
      unlockedIds_.push_back(task.id);
      added = true;
    }
  }
  if (added) SaveUnlockedIds();

  engine::Ticks now = UtcNow();
  int64_t saved =
      _saveFeature != nullptr ? _saveFeature->Load<int64_t>(SaveKeyLastGenerated, 0, kShelterFile) : 0;
  // A moment past the calendar's end names no date; it is drawn again like a set never drawn.
  bool validTime = saved > 0 && saved <= kLastTick;
  // Must be set before the age test below, which measures from generatedAt_.
  generatedAt_ = validTime ? saved : 0;
  // LoadTasks is reached only for a set that is still in time. With a resetTime of 1440, a set
  // 1500 minutes old is redrawn without reading it, and one 600 minutes old is redrawn only if its
  // text can't be read.
  if (!validTime || MinutesSinceGeneration(now) >= config_->resetTime || !LoadTasks()) {
    GenerateNewDailyTasks();
  } else {
    // Read only when the saved set is kept; a fresh draw has already cleared the flag.
    currencyRewardClaimed_ =
        _saveFeature != nullptr && _saveFeature->Load<bool>(SaveKeyTasksReward, false, kShelterFile);
  }

  // The test on update_ keeps a second Initialize from subscribing twice.
  if (_monoFeature != nullptr && !update_)
    update_ = _monoFeature->OnUpdate.Add([this](float) { CheckResetTime(); });
}

// The update callback captures this object, so it must be removed before the object goes away.
// Clearing update_ lets a later Initialize subscribe again.
void DailyTaskFeature::Dispose() {
  if (_monoFeature != nullptr && update_) _monoFeature->OnUpdate.Remove(update_);
  update_ = {};
}

// Takes the timer's time first, then the world's clock, then the system clock.
engine::Ticks DailyTaskFeature::UtcNow() const {
  if (_timerFeature != nullptr) return _timerFeature->UtcNow();
  return _world != nullptr && _world->clock ? _world->clock->UtcNow() : engine::SystemClock().UtcNow();
}

double DailyTaskFeature::MinutesSinceGeneration(engine::Ticks now) const {
  // Keeps fractions: 1439 minutes and 30 seconds is 1439.5, still below a limit of 1440.
  return static_cast<double>(now - generatedAt_) / static_cast<double>(kTicksPerMinute);
}

// Runs on each frame update; the draw moves generatedAt_ to the present, so one expiry leads to
// one new set.
void DailyTaskFeature::CheckResetTime() {
  if (!config_ || MinutesSinceGeneration(UtcNow()) < config_->resetTime) return;
  engine::Log::Info("[DailyTaskFeature] Timer reached — regenerating tasks...");
  GenerateNewDailyTasks();
}

engine::Ticks DailyTaskFeature::TimeLeftUntilReset() const {
  if (!config_) return 0;
  // With a resetTime of 1440 and 1000 minutes gone, 440 minutes' worth of ticks are left; an
  // overdue set gives 0, not a negative time.
  engine::Ticks left =
      static_cast<engine::Ticks>(config_->resetTime) * kTicksPerMinute - (UtcNow() - generatedAt_);
  return left > 0 ? left : 0;
}

// Gives each candidate a random key and sorts by it. One number is drawn per candidate in list
// order and equal keys keep that order, so the same generator state gives the same result.
std::vector<const TaskData*> DailyTaskFeature::Shuffle(std::vector<const TaskData*> candidates,
                                                       engine::Random& random) {
  std::vector<std::pair<float, const TaskData*>> keyed;
  keyed.reserve(candidates.size());
  for (const TaskData* task : candidates) keyed.emplace_back(random.NextFloat01(), task);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t k = 0; k < keyed.size(); ++k) candidates[k] = keyed[k].second;
  return candidates;
}

// Works in three passes: take candidates up to maxTasks within the budget, swap static tasks for
// others if the budget is out of reach, then hand out the remaining coins one by one. Candidates
// must come already shuffled, since they are taken in order.
std::vector<DailyTaskFeature::Draw> DailyTaskFeature::DrawSet(const std::vector<const TaskData*>& candidates,
                                                              const TaskConfigData& config,
                                                              engine::Random& random) {
  const int budget = config.maxDailyCoins;
  const int most = config.maxTaskReward;
  std::vector<Draw> drawn;
  int total = 0;
  size_t i = 0;
  while (static_cast<int>(drawn.size()) < config.maxTasks && i < candidates.size()) {
    const TaskData* task = candidates[i];
    // A static task is cut to the coins left: with a budget of 20 and 15 spent, a reward of 8
    // becomes 5. Other tasks start at 1 and grow in the last pass.
    int reward = task->isStatic ? std::min(task->reward, engine::SaturatingAdd32(budget, -total)) : 1;
    drawn.push_back({task, reward});
    total = engine::SaturatingAdd32(total, reward);
    ++i;
    // A non-static task arriving at a full budget pushes it over. With a budget of 20 held by
    // statics of 12 and 8, the added 1 makes 21; the 12 is dropped and the total falls to 9. The
    // dropped candidate isn't drawn again, because i has moved on.
    while (total > budget && !drawn.empty()) {
      auto highest = HighestReward(drawn, [](const Draw&) { return true; });
      total = engine::SaturatingAdd32(total, -highest->reward);
      drawn.erase(highest);
    }
  }

  // Each swap trades the dearest static task for an unused non-static one at 1, so the set keeps
  // its size. With a cap of 5 and a budget of 12, statics of 3 and 2 plus one task at 1 reach 10;
  // swapping out the 3 makes the total 4 and the reach 12, and the loop stops.
  if (!CanStillReachMaxCoins(drawn, total, config)) {
    for (; i < candidates.size(); ++i) {
      if (candidates[i]->isStatic) continue;
      auto highestStatic = HighestReward(drawn, [](const Draw& entry) { return entry.task->isStatic; });
      if (highestStatic == drawn.end()) continue;
      total = engine::SaturatingAdd32(engine::SaturatingAdd32(total, 1), -highestStatic->reward);
      drawn.erase(highestStatic);
      drawn.push_back({candidates[i], 1});
      if (CanStillReachMaxCoins(drawn, total, config)) break;
    }
  }

  // Each turn gives one coin to a random non-static task below the cap. It ends when the budget is
  // used up or no task can take more, so a set may stay under budget.
  while (total < budget) {
    // Rebuilt each turn because a task leaves the choice on reaching the cap. Its pointers into
    // drawn hold, as nothing is added or removed here.
    std::vector<const Draw*> open;
    for (const Draw& entry : drawn) {
      if (!entry.task->isStatic && entry.reward < most) open.push_back(&entry);
    }
    if (open.empty()) break;
    const Draw* picked = open[static_cast<size_t>(random.Range(0, static_cast<int>(open.size())))];
    auto first = std::find_if(drawn.begin(), drawn.end(),
                              [&](const Draw& e) { return e.task->id == picked->task->id; });
    first->reward = engine::SaturatingAdd32(first->reward, 1);
    total = engine::SaturatingAdd32(total, 1);
  }
  return drawn;
}

void DailyTaskFeature::GenerateNewDailyTasks() {
  // UnlockTasksButton also leads here, so the rules may not be loaded yet; the default ones stand
  // in.
  if (!config_) config_ = std::make_shared<TaskConfigData>();
  tasks_.clear();
  std::vector<const TaskData*> candidates;
  for (const TaskData& task : config_->tasks) {
    if (std::find(unlockedIds_.begin(), unlockedIds_.end(), task.id) != unlockedIds_.end())
      candidates.push_back(&task);
  }
  // One generator serves both the shuffle and the draw: the world's if there is one, else a local
  // one.
  engine::Random fallback;
  engine::Random& random = _world != nullptr ? _world->random : fallback;
  std::vector<Draw> drawn = DrawSet(Shuffle(std::move(candidates), random), *config_, random);

  int total = 0;
  int guid = 1;
  for (const Draw& entry : drawn) {
    const TaskData& task = *entry.task;
    // The goal grows with the reward: a baseTarget of 10 and a targetIncrement of 5 give 10 for
    // reward 1 and 20 for reward 3. A static task is done in one step.
    int goal = task.isStatic
                   ? 1
                   : engine::SaturatingAdd32(
                         task.baseTarget, engine::SaturatingMul32(task.targetIncrement,
                                                                  engine::SaturatingAdd32(entry.reward, -1)));
    std::string name = ReplaceAll(task.title, "{X}", std::to_string(goal));
    CurrentTaskConfig made(task.id, name, goal, entry.reward, guid);
    // An id drawn twice keeps its first place in the list but takes the later values, so ids stay
    // unique for Find.
    if (CurrentTaskConfig* same = Find(task.id)) {
      *same = made;
    } else {
      tasks_.push_back(made);
    }
    // The last argument is false for a task being handed out; TryCompleteTask logs the same guid
    // and name with true.
    if (_analyticsFeature != nullptr) {
      _analyticsFeature->LogQuest(std::to_string(guid), name, config_->taskHardCurrencyRewardAmount,
                                  entry.reward, "token", "hc", false);
    }
    total = engine::SaturatingAdd32(total, entry.reward);
    ++guid;
  }
  // Set before SaveTasks, which stores this time with the set; listeners are told last and find
  // both memory and save up to date.
  generatedAt_ = UtcNow();
  // The bonus belongs to the set: a new set starts unpaid.
  currencyRewardClaimed_ = false;
  SaveTasks();
  OnTasksRegenerated.Raise();
  engine::Log::Info("[DailyTaskFeature] Generated {} tasks with total {} coins", tasks_.size(), total);
}

// The pointer leads into tasks_ and goes stale when the set is drawn or loaded again, so don't
// keep it across either.
CurrentTaskConfig* DailyTaskFeature::Find(std::string_view taskId) {
  auto it =
      std::find_if(tasks_.begin(), tasks_.end(), [&](const CurrentTaskConfig& t) { return t.id == taskId; });
  return it != tasks_.end() ? &*it : nullptr;
}

const CurrentTaskConfig* DailyTaskFeature::FindTask(std::string_view taskId) const {
  // The cast is sound because Find changes nothing, and the result goes out as const.
  return const_cast<DailyTaskFeature*>(this)->Find(taskId);
}

void DailyTaskFeature::TryProgressTask(std::string_view taskId, int progressAmount) {
  if (!AreTasksUnlocked()) return;
  CurrentTaskConfig* task = Find(taskId);
  if (task == nullptr || task->isCompleted) return;
  // Progress stops at the goal: 8 of 10 plus 5 gives 10 and completes the task. Completion here
  // pays nothing; TryCompleteTask does that.
  task->progress = engine::SaturatingAdd32(task->progress, progressAmount);
  bool completed = task->progress >= task->goal;
  if (completed) {
    task->progress = task->goal;
    task->isCompleted = true;
  }
  SaveTasks();
  // Raised after the save and with no further use of task, since a listener may replace the set it
  // points into.
  if (completed) OnTaskCompleted.Raise();
}

void DailyTaskFeature::TryCompleteTask(std::string_view taskId) {
  CurrentTaskConfig* task = Find(taskId);
  if (task == nullptr) return;
  task->isCompleted = true;
  task->rewardClaimed = true;
  // Copies: paying may reach code that changes the set.
  const int reward = task->reward;
  const int guid = task->guid;
  const std::string name = task->name;
  // The claimed mark is saved before the tokens are added, so an interruption between the two
  // can't leave a paid task marked unpaid.
  SaveTasks();
  if (_currenciesFeature != nullptr) {
    if (TokenManager* tokens = _currenciesFeature->Token()) tokens->Add(reward);
  }
  if (_analyticsFeature != nullptr) {
    _analyticsFeature->DetectTokenIncome("Reward", "DailyTasks", "-",
                                         _levelFeature != nullptr ? _levelFeature->LevelInt() : 0);
    _analyticsFeature->LogQuest(std::to_string(guid), name, GetHardCurrencyRewardAmount(), reward, "token",
                                "hc", true);
  }
}

void DailyTaskFeature::ClaimCurrencyReward() {
  if (currencyRewardClaimed_) return;
  // Set and saved before the gems are added, so a repeated call returns above. The tasks
  // themselves haven't changed, so only the flag is written.
  currencyRewardClaimed_ = true;
  if (_saveFeature != nullptr) _saveFeature->Save(true, SaveKeyTasksReward, kShelterFile);
  if (_currenciesFeature != nullptr) {
    if (CurrencyManager* gems = _currenciesFeature->HardCurrency())
      gems->Add(GetHardCurrencyRewardAmount(), "DailyTask");
  }
}

// Adds the id for later draws; the current set stays as it is. A known id is ignored, which keeps
// the list free of duplicates and saves a write.
void DailyTaskFeature::UnlockTask(std::string_view id) {
  if (std::find(unlockedIds_.begin(), unlockedIds_.end(), id) != unlockedIds_.end()) return;
  unlockedIds_.emplace_back(id);
  SaveUnlockedIds();
}

void DailyTaskFeature::UnlockTasksButton() {
  // Goes to the general file, unlike the tasks themselves. It is stored before the draw, so
  // listeners to the new set already see tasks as unlocked.
  if (_saveFeature != nullptr) _saveFeature->Save(true, SaveKeyTasksUnlocked, kGeneralFile);
  GenerateNewDailyTasks();
}

bool DailyTaskFeature::AreTasksUnlocked() const {
  return _saveFeature != nullptr && _saveFeature->Load<bool>(SaveKeyTasksUnlocked, false, kGeneralFile);
}

void DailyTaskFeature::GenerateTasksButton() {
  if (!AreTasksUnlocked() || buttonCreated_ || _runtimeUIFeature == nullptr) return;
  if (_runtimeUIFeature->GenerateUIElement(ButtonPath, UI_Priority::Middle) == nullptr) {
    engine::Log::Error("[DailyTaskFeature] No task button at \"{}\"", ButtonPath);
  }
  // Also set after a failure, so a missing button is logged once and not tried again. The early
  // return leaves it false, so a call made after unlocking can still create the button.
  buttonCreated_ = true;
}

void DailyTaskFeature::ShowDailyTablePopup() {
  if (_analyticsFeature != nullptr) _analyticsFeature->PopUp_Click("DailyTasksTable");
  // Stored before the popup is requested, so ShownBefore already answers true while it opens.
  if (_saveFeature != nullptr) _saveFeature->Save(true, DailyTasksShownBefore, kShelterFile);
  if (_runtimeUIFeature == nullptr) return;
  std::shared_ptr<BasePopupModel> model =
      _assets != nullptr ? _assets->Load<NoPopupModel>(PopupModelPath) : std::shared_ptr<NoPopupModel>();
  _runtimeUIFeature->ShowPopUp(std::string(PopupPath), model, nullptr, nullptr, true);
}

bool DailyTaskFeature::ShownBefore() const {
  return _saveFeature != nullptr && _saveFeature->Load<bool>(DailyTasksShownBefore, false, kShelterFile);
}

bool DailyTaskFeature::AllCurrentTasksCompleted() const {
  // all_of is true for an empty range, so without this an empty set would count as finished.
  if (tasks_.empty()) return false;
  return std::all_of(tasks_.begin(), tasks_.end(), [](const CurrentTaskConfig& t) { return t.isCompleted; });
}

int DailyTaskFeature::GetCompletedTasksAmount() const {
  return static_cast<int>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const CurrentTaskConfig& t) { return t.isCompleted; }));
}

int DailyTaskFeature::GetHardCurrencyRewardAmount() const {
  return config_ ? config_->taskHardCurrencyRewardAmount : 0;
}

void DailyTaskFeature::SaveTasks() {
  if (_saveFeature == nullptr) return;
  _saveFeature->Save(TaskSaveWrapper{tasks_}.ToJson(), SaveKeyTasks, kShelterFile);
  _saveFeature->Save(static_cast<int64_t>(generatedAt_), SaveKeyLastGenerated, kShelterFile);
  // The bonus flag travels with its set, so that another shelter's file never holds a stale one.
  _saveFeature->Save(currencyRewardClaimed_, SaveKeyTasksReward, kShelterFile);
}

// False means only that the stored text can't be parsed, which makes Initialize draw a new set. No
// save feature or no text counts as a valid, empty set.
bool DailyTaskFeature::LoadTasks() {
  tasks_.clear();
  if (_saveFeature == nullptr) return true;
  std::string text = _saveFeature->Load(SaveKeyTasks, "", kShelterFile);
  if (text.empty()) return true;
  std::optional<TaskSaveWrapper> saved = TaskSaveWrapper::FromJson(text);
  if (!saved) {
    engine::Log::Warning("[DailyTaskFeature] The saved task set is not readable; a new one is drawn");
    return false;
  }
  std::vector<CurrentTaskConfig> loaded;
  for (CurrentTaskConfig& task : saved->tasks) {
    // Repeated ids collapse into one: for a, b, a the result is a, b, with the values of the
    // second a.
    auto same = std::find_if(loaded.begin(), loaded.end(),
                             [&](const CurrentTaskConfig& t) { return t.id == task.id; });
    if (same != loaded.end()) {
      *same = std::move(task);
    } else {
      loaded.push_back(std::move(task));
    }
  }
  tasks_ = std::move(loaded);
  return true;
}

void DailyTaskFeature::LoadUnlockedIds() {
  if (_saveFeature == nullptr) return;
  std::string text = _saveFeature->Load(SaveKeyUnlockedTaskIds, "", kShelterFile);
  if (text.empty()) return;
  std::optional<UnlockedTaskWrapper> saved = UnlockedTaskWrapper::FromJson(text);
  if (!saved) {
    engine::Log::Warning(
        "[DailyTaskFeature] The saved unlocked tasks are not readable; they are left as they are");
    return;
  }
  // Cleared only once the text has been parsed, so an unreadable save leaves the ids in memory
  // alone.
  unlockedIds_.clear();
  for (std::string& id : saved->taskIds) {
    if (std::find(unlockedIds_.begin(), unlockedIds_.end(), id) == unlockedIds_.end())
      unlockedIds_.push_back(std::move(id));
  }
}

void DailyTaskFeature::SaveUnlockedIds() {
  if (_saveFeature == nullptr) return;
  _saveFeature->Save(UnlockedTaskWrapper{unlockedIds_}.ToJson(), SaveKeyUnlockedTaskIds, kShelterFile);
}

void DailyTaskFeature::Describe(engine::Schema<DailyTaskFeature>& feature) {
  // These pointers may be null, and the methods above test each one before use.
  feature.Base<BaseFeature<>>()
      .Service(&DailyTaskFeature::_levelFeature)
      .Service(&DailyTaskFeature::_monoFeature)
      .Service(&DailyTaskFeature::_runtimeUIFeature)
      .Service(&DailyTaskFeature::_saveFeature)
      .Service(&DailyTaskFeature::_analyticsFeature)
      .Service(&DailyTaskFeature::_currenciesFeature)
      .Service(&DailyTaskFeature::_timerFeature)
      .Service(&DailyTaskFeature::_assets)
      .Service(&DailyTaskFeature::_world);
}

}  // namespace game
