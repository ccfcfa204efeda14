#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/meta/level_rewards/LevelUpModels.h"

namespace game {

class ISaveFeature;
class LevelFeature;
class RuntimeUIFeature;

/// The shelter's level-up screens: at each rise of the star level it fires the new level's
/// scene actions, remembers the level in the shelter's file and, once the camera is back on
/// the player, shows that level's reward popup. On creation it fires the actions of every
/// level reached so far, so the shelter gets back what its levels switched on.
class LevelUpUIManager : public engine::Component {
 public:
  static constexpr std::string_view LEVEL_UP_BANNER = "LevelUp_popup";
  static constexpr std::string_view SAVE_KEY = "UI_Level";

  engine::EventList<> OnUIShow;
  engine::EventList<> OnUIClose;
  std::vector<LevelUpUiData> levelUpUiDataList;

  void SetLevel(int level);
  void Load();
  void Save();
  /// Shows the popup of the entry at `index`.
  void ShowUI(int index);
  int currentLevel() const { return _currentLevel; }

  void OnCreated() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<LevelUpUIManager>& manager);

 private:
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;
  int _currentLevel = 0;
  engine::Connection levelUp_;
};

}  // namespace game
