#pragma once

#include <string>
#include <vector>

#include "engine/scene/EventList.h"
#include "game/framework/save/Save_LoadBase.h"

namespace game {

class ISaveFeature;
class RoomUpgradeController;

/// Keeps the variants chosen for one upgradable room in the shelter's file (their count, then
/// the index chosen at each level) and, when the shelter loads, rebuilds the room by taking
/// the same variants again in order, without the chooser, stars or reports.
class RoomUpgradeData : public Save_LoadBase {
 public:
  engine::Handle<RoomUpgradeController> controller;
  /// Raised after each replayed upgrade.
  engine::EventList<> OnLoad;

  void OnCreated() override;

  /// Records the variant taken at the next level and saves.
  void Upgrade(int index);
  void Load() override;
  void Save() override;

  /// The level the next upgrade of this room would be (the first upgrade is level 2).
  int LastUpgradeLevel() const { return static_cast<int>(_upgrades.size()) + 1; }
  std::string UpgradesCountKey() const { return Key + "RoomUpgradesCount"; }
  std::string UpgradeVariationByLevelKey(int i) const { return Key + "RoomUpgrade" + std::to_string(i); }
  const std::vector<int>& upgrades() const { return _upgrades; }

  static void Describe(engine::Schema<RoomUpgradeData>& data);

 private:
  /// Reads every recorded choice first, so that nothing written meanwhile can change them.
  std::vector<int> ReadRecorded();

  ISaveFeature* _saveFeature = nullptr;
  std::vector<int> _upgrades;
  bool _loaded = false;
  engine::Connection _upgradeListener;
};

}  // namespace game
