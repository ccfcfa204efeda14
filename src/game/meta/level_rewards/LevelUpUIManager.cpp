/*
 * Turns each rise of the star level into scene actions and a reward popup. The level event reaches
 * SetLevel, which reloads the stored progress, fires the new entry's actions, shows the popup now
 * or when the camera regains focus, and saves. Progress is a zero-based index into
 * levelUpUiDataList, so level 3 is entry 2. Load runs on creation and again in SetLevel, and fires
 * the reached entries both times, so their actions have to bear repeating.
 */
#include "game/meta/level_rewards/LevelUpUIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/camera/CameraManager.h"

namespace game {

void LevelUpUIManager::OnCreated() {
  // The stored connection is also the guard against subscribing twice.
  if (_levelFeature != nullptr && !levelUp_) {
    levelUp_ = _levelFeature->OnLevelUp.AddOwned(engine::Handle<engine::Thing>(this),
                                                 [this](int level) { SetLevel(level); });
  }
  Load();
}

void LevelUpUIManager::OnDestroyed() {
  if (_levelFeature != nullptr && levelUp_) _levelFeature->OnLevelUp.Remove(levelUp_);
  levelUp_ = {};
}

void LevelUpUIManager::Load() {
  _currentLevel =
      _saveFeature != nullptr ? _saveFeature->Load<int>(SAVE_KEY, 0, SaveFileVariant::FlopHouseSpecific) : 0;
  if (_currentLevel < 0) return;
  // A stored level past the list fires the entries there are.
  const int last = std::min(_currentLevel, static_cast<int>(levelUpUiDataList.size()) - 1);
  // With 5 entries and a stored 7, last is 4 and entries 0 to 4 fire; with an empty list last is
  // -1 and nothing fires.
  for (int i = 0; i <= last; ++i) levelUpUiDataList[static_cast<size_t>(i)].ByDefault();
}

void LevelUpUIManager::SetLevel(int level) {
  Load();
  const int index = std::max(level - 1, 0);
  // A level already reached stops here without a second popup: level 3 gives index 2, and a stored
  // 2 is not below it.
  if (_currentLevel >= index) return;
  if (index >= static_cast<int>(levelUpUiDataList.size())) {
    engine::Log::Error("Invalid level number.");
    return;
  }
  _currentLevel = index;
  levelUpUiDataList[static_cast<size_t>(index)].ByDefault();
  CameraManager* camera = CameraManager::Instance(world());
  if (camera == nullptr || camera->isFocused()) {
    ShowUI(index);
  } else {
    // Each deferred show keeps its own level, so two rises while the camera is away show both.
    auto shown = std::make_shared<engine::Connection>();
    engine::Handle<CameraManager> director(camera);
    *shown = camera->OnFocus.AddListener(engine::Handle<engine::Thing>(this), [this, index, shown, director] {
      // Removing itself first makes the listener fire once. The connection is shared because
      // AddListener returns it only after the lambda has been built.
      if (CameraManager* back = director.Get()) back->OnFocus.RemoveListener(*shown);
      ShowUI(index);
    });
  }
  Save();
}

void LevelUpUIManager::Save() {
  if (_saveFeature != nullptr)
    _saveFeature->Save(_currentLevel, SAVE_KEY, SaveFileVariant::FlopHouseSpecific);
}

void LevelUpUIManager::ShowUI(int index) {
  if (_runtimeUIFeature == nullptr || index < 0 || index >= static_cast<int>(levelUpUiDataList.size()))
    return;
  // The popup can outlive this manager, so its callbacks go through a handle and do nothing once
  // the manager is gone.
  engine::Handle<LevelUpUIManager> self(this);
  _runtimeUIFeature->ShowPopUp(
      std::string(LEVEL_UP_BANNER), levelUpUiDataList[static_cast<size_t>(index)].rewardsPopupModel,
      [self] {
        if (LevelUpUIManager* manager = self.Get()) manager->OnUIShow();
      },
      [self] {
        if (LevelUpUIManager* manager = self.Get()) manager->OnUIClose();
      });
}

void LevelUpUIManager::Describe(engine::Schema<LevelUpUIManager>& manager) {
  manager.Base<engine::Component>()
      .Field("OnUIShow", &LevelUpUIManager::OnUIShow)
      .Field("OnUIClose", &LevelUpUIManager::OnUIClose)
      .Field("levelUpUiDataList", &LevelUpUIManager::levelUpUiDataList)
      .Service(&LevelUpUIManager::_runtimeUIFeature)
      .Service(&LevelUpUIManager::_saveFeature)
      .Service(&LevelUpUIManager::_levelFeature);
  manager.Operation("SetLevel", &LevelUpUIManager::SetLevel).Operation("Load", &LevelUpUIManager::Load);
}

}  // namespace game
