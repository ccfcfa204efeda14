#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/star_level/StarLevelModel.h"
#include "game/framework/core/BaseController.h"

namespace game {

class UICollectiblesSpawner;

/// The XP needed for each level, for a scene's own star counter.
class StarsConfig : public BaseControllerConfig {
 public:
  std::vector<int> levels;

  static void Describe(engine::Schema<StarsConfig>& config) {
    config.Base<BaseControllerConfig>().Field("levels", &StarsConfig::levels);
  }
};

/// A star counter kept by a scene itself, beside the run's star level: points fill levels from
/// its table, each level-up raises its event, and a bar and labels show it. Nothing is saved.
class XPManager : public BaseController<StarsConfig> {
 public:
  std::vector<int> LevelsXp;
  int Level = 0;
  int curentXp = 0;
  int TotalXP = 0;
  bool StartFrom1 = false;
  DisplayTypes displayType = DisplayTypes::TotalXP;
  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Label> LevelText;
  engine::Handle<engine::Label> XpText;
  engine::Handle<UICollectiblesSpawner> StarsSpawner;
  engine::EventList<int> OnLevelUp;

  void Add(int value);
  void LevelUp();
  void ChangeText();
  void AddWithAnimation(int value);
  void SetVisuals(engine::Slider* newSlider, engine::Label* levelText, engine::Label* xpText);
  int LevelInt() const { return Level + (StartFrom1 ? 1 : 0); }
  int NextTotalGoal() const;

  static void Describe(engine::Schema<XPManager>& manager);

 private:
  const std::vector<int>& Table() const;
};

}  // namespace game
