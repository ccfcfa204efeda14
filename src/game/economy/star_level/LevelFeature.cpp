/*
 * Keeps the star level's counters and turns incoming points into levels. Add is the centre: it
 * raises both point totals, passes each goal the current points fill, redraws the bar and saves.
 * Load and Save move the three counters through the save feature, and a scene load runs Load
 * again, replacing the values in memory with the stored ones. Spawn hands its count to the live
 * spawner, whose icons call Add as they land.
 */
#include "game/economy/star_level/LevelFeature.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "game/economy/star_level/LevelStarsController.h"
#include "game/economy/star_level/UICollectiblesSpawner.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/scene/SceneFeature.h"

namespace game {

void LevelFeature::OnInitialize() {
  if (_sceneFeature != nullptr && !sceneLoaded_)
    sceneLoaded_ = _sceneFeature->OnSceneLoaded.Add([this] { Load(); });
  // A bar that is still alive is reused, so a second initialization does not put another one on
  // the screen. If none can be made, the controller handle stays empty and ChangeText does
  // nothing, while points still count.
  if (_runtimeUIFeature != nullptr && !levelBar_.IsAlive()) {
    engine::Object* bar = _runtimeUIFeature->GenerateUIElement(TemplatePath, UI_Priority::High);
    if (bar == nullptr) engine::Log::Error("[LevelFeature] No level bar at \"{}\"", TemplatePath);
    levelBar_ = bar;
    _levelStarsController = bar != nullptr ? bar->GetComponentInChildren<LevelStarsController>() : nullptr;
  }
  Load();
}

void LevelFeature::Load() {
  if (_saveFeature != nullptr) {
    TotalXp = _saveFeature->Load<int>(TotalXpKey, 0, SaveFileVariant::FlopHouseSpecific);
    CurrentXp = _saveFeature->Load<int>(CurrentXpKey, 0, SaveFileVariant::FlopHouseSpecific);
    Level = _saveFeature->Load<int>(LevelKey, 0, SaveFileVariant::FlopHouseSpecific);
  }
  ChangeText();
}

void LevelFeature::Save() {
  if (_saveFeature == nullptr) return;
  _saveFeature->Save(TotalXp, TotalXpKey, SaveFileVariant::FlopHouseSpecific);
  _saveFeature->Save(CurrentXp, CurrentXpKey, SaveFileVariant::FlopHouseSpecific);
  _saveFeature->Save(Level, LevelKey, SaveFileVariant::FlopHouseSpecific);
}

bool LevelFeature::HasGoal() const {
  return model && Level >= 0 && static_cast<size_t>(Level) < model->levels.size();
}

void LevelFeature::Add(int value) {
  TotalXp = engine::SaturatingAdd32(TotalXp, value);
  CurrentXp = engine::SaturatingAdd32(CurrentXp, value);
  // Each pass moves to the next goal, so the loop ends at the last one even for goals of 0.
  while (HasGoal() && CurrentXp >= model->levels[static_cast<size_t>(Level)]) {
    // The subtraction must come before LevelUp, because Level picks the goal. With goals 5 and 10,
    // level 0 and 3 current points, Add(14) gives 17, then 12 at level 1, then 2 at level 2, where
    // no goal is left.
    CurrentXp -= model->levels[static_cast<size_t>(Level)];
    LevelUp();
  }
  ChangeText();
  Save();
}

void LevelFeature::LevelUp() {
  Level = engine::SaturatingAdd32(Level, 1);
  // Raised once per level passed. Listeners run before Add redraws and saves, with CurrentXp
  // already reduced by the goal.
  OnLevelUp.Raise(LevelInt());
}

int LevelFeature::LevelInt() const {
  return model && model->startFrom1 ? engine::SaturatingAdd32(Level, 1) : Level;
}

int LevelFeature::NextTotalGoal() const {
  if (!model || model->levels.empty()) return 0;
  size_t last = HasGoal() ? static_cast<size_t>(Level) : model->levels.size() - 1;
  // With goals 5, 10 and 20, level 1 gives 15 and level 3, past the end, gives 35. The sum is kept
  // in 64 bits and clamped to int only at the end.
  int64_t sum = 0;
  for (size_t i = 0; i <= last; ++i) sum += model->levels[i];
  return engine::SaturatingCast<int>(sum);
}

int LevelFeature::CurrentGoal() const {
  if (!model || model->levels.empty()) return 0;
  return HasGoal() ? model->levels[static_cast<size_t>(Level)] : model->levels.back();
}

void LevelFeature::ChangeText() {
  LevelStarsController* bar = _levelStarsController.Get();
  if (bar == nullptr || !model) return;
  int goal = 0;
  if (model->displayType == DisplayTypes::currentLevelXP) goal = CurrentGoal();
  if (model->displayType == DisplayTypes::TotalXP) goal = NextTotalGoal();
  bar->ChangeText(model->displayType, goal);
}

void LevelFeature::SetUpSpawner(UICollectiblesSpawner* spawner) { _spawner = spawner; }

void LevelFeature::Spawn(int count) {
  if (UICollectiblesSpawner* live = _spawner.Get()) {
    live->Spawn(count);
    return;
  }
  // The stars are the reward of a purchase: without a spawner to fly them they still count.
  if (count > 0) Add(count);
}

void LevelFeature::ResetLevel() {
  TotalXp = 0;
  CurrentXp = 0;
  Level = 0;
  ChangeText();
  Save();
}

UICollectiblesSpawner* LevelFeature::spawner() const { return _spawner.Get(); }
LevelStarsController* LevelFeature::levelStarsController() const { return _levelStarsController.Get(); }
engine::Object* LevelFeature::levelBar() const { return levelBar_.Get(); }

void LevelFeature::Dispose() {
  // Clearing the connection lets a later OnInitialize subscribe again, since it does so only while
  // the connection is empty.
  if (sceneLoaded_ && _sceneFeature != nullptr) _sceneFeature->OnSceneLoaded.Remove(sceneLoaded_);
  sceneLoaded_ = {};
}

void LevelFeature::Describe(engine::Schema<LevelFeature>& feature) {
  feature.Base<BaseFeature<StarLevelModel>>()
      .Service(&LevelFeature::_sceneFeature)
      .Service(&LevelFeature::_runtimeUIFeature)
      .Service(&LevelFeature::_saveFeature);
}

}  // namespace game
