#pragma once

#include <map>
#include <string>

#include "engine/core/Signal.h"
#include "game/framework/core/BaseFeature.h"
#include "game/kit/boosts/PlayerBoostType.h"

namespace game {

class IKitSaveStore;

/// The player's permanent boosts, one number per kind, kept in the player's save file so that
/// they last across shelters and runs. Progression pads add to them; movement, money and stats
/// read them.
class PlayerBoostFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view SaveKeyPrefix = "PlayerBoost_";

  std::map<PlayerBoostType, float> boosts;
  engine::Signal<PlayerBoostType> OnBoostChanged;

  PlayerBoostFeature();

  /// Loads every boost (0 when none is stored) and tells each one's listeners.
  void Initialize();
  float GetBoost(PlayerBoostType type) const;
  void AddBoost(PlayerBoostType type, float percent);
  void RemoveBoost(PlayerBoostType type);

  static std::string SaveKey(PlayerBoostType type);

  static void Describe(engine::Schema<PlayerBoostFeature>& feature);

 private:
  void Save(PlayerBoostType type);
  IKitSaveStore* _saveFeature = nullptr;
};

}  // namespace game
