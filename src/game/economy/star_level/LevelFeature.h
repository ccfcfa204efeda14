#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/economy/star_level/StarLevelModel.h"
#include "game/framework/core/BaseFeature.h"

namespace engine {
class Object;
}

namespace game {

class ISaveFeature;
class LevelStarsController;
class RuntimeUIFeature;
class SceneFeature;
class UICollectiblesSpawner;

/// The star level of the current shelter. Every star that lands on the level bar adds a point;
/// when the points reach the current level's goal the level rises and `OnLevelUp` says so.
/// Level and points live in the shelter's own file, are written at every change and read again
/// after every scene load; the bar on the screen follows them.
///
/// Past the last goal of the model the level rises no more: points go on counting and are
/// saved, and the bar measures them against the last goal.
class LevelFeature : public BaseFeature<StarLevelModel> {
 public:
  static constexpr std::string_view TemplatePath = "UI/LevelUpStars/--HOTELLEVEL--";
  static constexpr std::string_view TotalXpKey = "TotalXp";
  static constexpr std::string_view CurrentXpKey = "CurrentXp";
  static constexpr std::string_view LevelKey = "StarLevel";

  int CurrentXp = 0;
  int Level = 0;
  int TotalXp = 0;
  /// The new displayed level, at each level-up.
  engine::Signal<int> OnLevelUp;

  void Load();
  void Save();
  /// Adds star points, passing as many levels as they fill, then redraws and saves.
  void Add(int value);
  void LevelUp();
  /// The level as the player sees it: from 1 when the model says so.
  int LevelInt() const;
  /// The sum of the goals up to and including the current level's (the last goal's, past it).
  int NextTotalGoal() const;
  void ChangeText();
  void SetUpSpawner(UICollectiblesSpawner* spawner);
  /// Flies `count` stars to the bar, each adding a point when it lands; without a live spawner
  /// the points are added at once.
  void Spawn(int count);
  void ResetLevel();

  /// The goal of the current level for the bar: its own, or the last one past the end; 0 when
  /// the model has none.
  int CurrentGoal() const;
  UICollectiblesSpawner* spawner() const;
  LevelStarsController* levelStarsController() const;
  engine::Object* levelBar() const;

  void Dispose() override;

  static void Describe(engine::Schema<LevelFeature>& feature);

 protected:
  void OnInitialize() override;

 private:
  /// Whether the current level has a goal to pass.
  bool HasGoal() const;

  SceneFeature* _sceneFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  engine::Handle<engine::Object> levelBar_;
  engine::Handle<LevelStarsController> _levelStarsController;
  engine::Handle<UICollectiblesSpawner> _spawner;
  engine::Connection sceneLoaded_;
};

}  // namespace game
