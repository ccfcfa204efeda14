#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/kit/activators/IStatSource.h"

namespace game {

class PlayerBoostFeature;

/// One named number of an object: how much a pad gains per visit, how fast a worker cleans.
struct Stat {
  std::string Name;
  float Value = 0;

  void Upgrade(float value) { Value += value; }
  void Set(float value) { Value = value; }

  static void Describe(engine::Schema<Stat>& stat) {
    stat.Field("Name", &Stat::Name).Field("Value", &Stat::Value);
  }
};

/// Stats shared by every object that names the asset. Only the first list is read.
class StatsData : public engine::Asset {
 public:
  std::vector<Stat> stats;
  std::vector<Stat> statsLevel2;
  std::vector<Stat> statsLevel3;

  static void Describe(engine::Schema<StatsData>& data) {
    data.Field("stats", &StatsData::stats)
        .Field("statsLevel2", &StatsData::statsLevel2)
        .Field("statsLevel3", &StatsData::statsLevel3);
  }
};

/// The named stats of an object. A stat is read from the shared asset first, else from the
/// referenced object's stats (the player's, for a clearing zone), else from the own list;
/// the clearing speed is raised by the player's clear-speed boost where boosts are used.
/// Changes go to the own list only.
class Stats : public engine::Component, public IStatSource {
 public:
  static constexpr std::string_view ClearSpeedStat = "ClearSpead";

  std::vector<Stat> stats;
  bool isBoostUsed = false;
  engine::Handle<Stats> reffencedStats;
  std::shared_ptr<StatsData> statsData;
  engine::Signal<> OnUpgrade;

  /// The records in use: the asset's when one is assigned, else the own list's.
  std::vector<Stat*> GetStats();
  float GetStat(std::string_view name);
  float GetStat(std::string_view name) const override { return const_cast<Stats*>(this)->GetStat(name); }
  float ApplyBoost(float value, std::string_view name);
  float GetBonusForStat(std::string_view name);

  void Add(std::string_view name, float value);
  void AddOne(std::string name) { Add(name, 1); }
  void AddTwo(std::string name) { Add(name, 2); }
  void Set(std::string_view name, float value);
  void Set(const Stat& newStat) { Set(newStat.Name, newStat.Value); }
  void SetReferenceStats(Stats* referenceStats) { reffencedStats = referenceStats; }

  static void Describe(engine::Schema<Stats>& component);

 private:
  float GetStat(std::string_view name, int depth);
  Stat* Own(std::string_view name);
  PlayerBoostFeature* _playerBoostFeature = nullptr;
};

/// Reads a stat of whatever body arrives at a pad.
struct Target_plus {
  /// The stat of the `Stats` on the target's object; 0 when the target is gone or has none.
  static float GetStat(engine::Transform* target, std::string_view name);
};

}  // namespace game
