/*
 * Counts points into levels from a table and shows the progress on a bar and labels. Add puts
 * points into both the current level's count and the running total, takes each filled level's cost
 * off the former, raises OnLevelUp per level and redraws once at the end. Level is the zero-based
 * index of the table entry being filled; StartFrom1 shifts only the number reported and shown.
 */
#include "game/meta/level_rewards/XPManager.h"

#include <fmt/format.h>

#include "engine/async/Tween.h"
#include "engine/core/Numbers.h"
#include "game/economy/star_level/UICollectiblesSpawner.h"

namespace game {

// The config's table wins when it has entries; otherwise the scene's own LevelsXp applies.
const std::vector<int>& XPManager::Table() const {
  return config && !config->levels.empty() ? config->levels : LevelsXp;
}

void XPManager::Add(int value) {
  curentXp = engine::SaturatingAdd32(curentXp, value);
  TotalXP = engine::SaturatingAdd32(TotalXP, value);
  const auto& table = Table();
  // One call can pass several levels. With a table of 10 and 20, adding 35 at level 0 leaves 25,
  // then 5, and stops at level 2, where the table ends; the 5 stays in curentXp.
  while (Level >= 0 && static_cast<size_t>(Level) < table.size() &&
         curentXp >= table[static_cast<size_t>(Level)]) {
    curentXp -= table[static_cast<size_t>(Level)];
    LevelUp();
  }
  ChangeText();
}

void XPManager::LevelUp() {
  Level = engine::SaturatingAdd32(Level, 1);
  OnLevelUp(LevelInt());
}

// Sums the costs up to and including the current level, to set against TotalXP: with 10, 20, 30
// and Level 1 the goal is 30. Past the last level it stays at the whole table's sum.
int XPManager::NextTotalGoal() const {
  const auto& table = Table();
  int64_t sum = 0;
  for (size_t i = 0; i < table.size() && static_cast<int>(i) <= Level; ++i) sum += table[i];
  return engine::SaturatingCast<int>(sum);
}

void XPManager::ChangeText() {
  engine::Slider* bar = slider.Get();
  // Without a bar the labels are not updated either.
  if (bar == nullptr) return;
  const auto& table = Table();
  const int goal =
      Level >= 0 && static_cast<size_t>(Level) < table.size() ? table[static_cast<size_t>(Level)] : 0;
  const bool current = displayType == DisplayTypes::currentLevelXP;
  bar->SetMaxValue(static_cast<float>(current ? goal : NextTotalGoal()));
  if (engine::Label* text = XpText.Get())
    text->SetText(current ? fmt::format("{}/{}", curentXp, goal)
                          : fmt::format("{}/{}", TotalXP, NextTotalGoal()));
  if (engine::Label* text = LevelText.Get()) text->SetText(std::to_string(LevelInt()));
  engine::Tween::Float(
      *bar, [bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); },
      static_cast<float>(current ? curentXp : TotalXP), 0.2f);
}

// Adds no points itself: the value goes to the spawner, and without one nothing happens.
void XPManager::AddWithAnimation(int value) {
  if (UICollectiblesSpawner* spawner = StarsSpawner.Get()) spawner->Spawn(value);
}

void XPManager::SetVisuals(engine::Slider* newSlider, engine::Label* levelText, engine::Label* xpText) {
  slider = newSlider;
  LevelText = levelText;
  XpText = xpText;
  ChangeText();
}

void XPManager::Describe(engine::Schema<XPManager>& manager) {
  manager.Base<BaseController<StarsConfig>>()
      .Field("LevelsXp", &XPManager::LevelsXp)
      .Field("Level", &XPManager::Level)
      .Field("curentXp", &XPManager::curentXp)
      .Field("TotalXP", &XPManager::TotalXP)
      .Field("StartFrom1", &XPManager::StartFrom1)
      .Field("displayType", &XPManager::displayType)
      .Field("slider", &XPManager::slider)
      .Field("LevelText", &XPManager::LevelText)
      .Field("XpText", &XPManager::XpText)
      .Field("StarsSpawner", &XPManager::StarsSpawner)
      .Field("OnLevelUp", &XPManager::OnLevelUp);
  manager.Operation("Add", &XPManager::Add).Operation("AddWithAnimation", &XPManager::AddWithAnimation);
}

}  // namespace game
