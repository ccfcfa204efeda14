/*
 * Records the variant taken at each upgrade of a room and replays the record on load. Load reads
 * the file, sends each choice through the chooser's PrepearTheRoom and LoadUpgrade, and subscribes
 * to the room's OnUpgrade last. From then on an upgrade made by the player reaches Upgrade, which
 * appends it and saves the whole list.
 */
#include "game/shelter/upgrades/RoomUpgradeData.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/shelter/upgrades/RoomUpgradeController.h"
#include "game/shelter/upgrades/UIUpgradeManager.h"

namespace game {

namespace {
constexpr SaveFileVariant kFile = SaveFileVariant::FlopHouseSpecific;
}

void RoomUpgradeData::OnCreated() {
  controller = engine::Handle<RoomUpgradeController>(object().GetComponent<RoomUpgradeController>());
  Save_LoadBase::OnCreated();
}

void RoomUpgradeData::Upgrade(int index) {
  _upgrades.push_back(index);
  Save();
}

void RoomUpgradeData::Save() {
  // Before its replay the saver knows nothing the file does not already hold.
  if (_saveFeature == nullptr || !_loaded) return;
  // Choices 1 then 3 are written as a count of 2, with 1 under the key for level entry 1 and 3
  // under that for entry 2.
  _saveFeature->Save(static_cast<int>(_upgrades.size()), UpgradesCountKey(), kFile);
  for (size_t i = 0; i < _upgrades.size(); ++i)
    _saveFeature->Save(_upgrades[i], UpgradeVariationByLevelKey(static_cast<int>(i) + 1), kFile);
}

std::vector<int> RoomUpgradeData::ReadRecorded() {
  std::vector<int> recorded;
  if (_saveFeature == nullptr || !_saveFeature->IsKeyPresent(UpgradesCountKey(), kFile)) return recorded;
  int count = _saveFeature->Load(UpgradesCountKey(), 0, kFile);
  for (int n = 1; n <= count; ++n) {
    std::string key = UpgradeVariationByLevelKey(n);
    // An entry without a key is left out, so the result can be shorter than the count.
    if (!_saveFeature->IsKeyPresent(key, kFile)) continue;
    recorded.push_back(_saveFeature->Load(key, 0, kFile));
  }
  return recorded;
}

void RoomUpgradeData::Load() {
  controller = engine::Handle<RoomUpgradeController>(object().GetComponent<RoomUpgradeController>());
  // The recorded choices are replayed once per room: a second load would apply them again.
  if (_loaded) return;
  _loaded = true;
  std::vector<int> recorded = ReadRecorded();
  UIUpgradeManager* manager = UIUpgradeManager::Instance(world());
  if (!recorded.empty() && manager == nullptr)
    engine::Log::Error("[RoomUpgradeData] {} has upgrades to restore but the scene has no chooser",
                       object().name);
  for (int index : recorded) {
    RoomUpgradeController* room = controller.Get();
    if (manager == nullptr || room == nullptr) break;
    // Asked anew on each pass, because every replayed choice uses up one pending level.
    if (!room->HasPendingUpgrade()) {
      engine::Log::Warning(
          "[RoomUpgradeData] {} holds more upgrades than its room has levels; the rest are kept",
          object().name);
      break;
    }
    // Recorded without saving: the file already holds every choice, and a replay cut short
    // must not shorten it.
    _upgrades.push_back(index);
    auto ready = std::make_shared<bool>(false);
    // Without the wait, the task has nothing to suspend on, so `ready` holds its answer as soon as
    // the call returns.
    static_cast<void>(manager->PrepearTheRoom(room, false, ready));
    if (!*ready) break;
    manager->LoadUpgrade(index);
    OnLoad();
  }
  // Subscribed after the replay: the replayed upgrades raise OnUpgrade too, and a listener added
  // earlier would record each of them a second time.
  if (RoomUpgradeController* room = controller.Get()) {
    _upgradeListener = room->OnUpgrade.AddListener(engine::Handle<engine::Thing>(this),
                                                   [this](int index) { Upgrade(index); });
  }
}

void RoomUpgradeData::Describe(engine::Schema<RoomUpgradeData>& data) {
  data.Base<Save_LoadBase>()
      .Field("controller", &RoomUpgradeData::controller)
      .Field("OnLoad", &RoomUpgradeData::OnLoad)
      .Operation("Upgrade", &RoomUpgradeData::Upgrade)
      .Service(&RoomUpgradeData::_saveFeature);
}

}  // namespace game
