#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/boosts/PlayerBoostType.h"

namespace game {

class Carry;
class ISaveFeature;
class PlayerBoostFeature;

/// How much more a boosted worker carries: the share added to its carry's capacity.
class WorkerCapacityBoostConfig : public BaseControllerConfig {
 public:
  float boostAmountModifier = 0.5f;

  static void Describe(engine::Schema<WorkerCapacityBoostConfig>& config) {
    config.Base<BaseControllerConfig>().Field("boostAmountModifier",
                                              &WorkerCapacityBoostConfig::boostAmountModifier);
  }
};

/// The crew capacity boost of one shelter: once granted (a key in the shelter's file), every
/// carrying worker of that shelter carries half as much again.
class WorkerCapacityBoostFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view Key = "WorkerCapacityBoostFeature";

  ISaveFeature* _saveFeature = nullptr;
  engine::Signal<> OnBoostGranted;

  /// Grants the boost in the current shelter; a second grant there changes nothing.
  void GiveBoost();
  bool IsBoostGranted();

  static void Describe(engine::Schema<WorkerCapacityBoostFeature>& feature) {
    feature.Base<BaseFeature<>>().Service(&WorkerCapacityBoostFeature::_saveFeature);
  }
};

/// On a carrying worker: applies the crew capacity boost when it starts, or when it is granted.
class WorkerCapacityBoostController : public BaseController<WorkerCapacityBoostConfig> {
 public:
  WorkerCapacityBoostFeature* _workerCapacityBoostFeature = nullptr;
  engine::Handle<Carry> _carry;

  void OnStart() override;
  void Setup();
  void GiveBoost();

  static void Describe(engine::Schema<WorkerCapacityBoostController>& controller);
};

/// Extra carry capacity for the player, granted by offers: announced to the player's
/// controller, which adds it to the carry (the carry keeps it).
class PlayerCapacityBoostFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view Key = "PlayerCapacityBoostFeature";

  ISaveFeature* _saveFeature = nullptr;
  engine::Signal<int> OnBoostGranted;

  void GiveBoost(int capacityBoostAmount) { OnBoostGranted.Raise(capacityBoostAmount); }

  static void Describe(engine::Schema<PlayerCapacityBoostFeature>& feature) {
    feature.Base<BaseFeature<>>().Service(&PlayerCapacityBoostFeature::_saveFeature);
  }
};

/// On the player: turns granted capacity, and carry-capacity boosts bought with tokens, into the
/// player's carry capacity. Its listeners end with it, so a shelter left behind spends nothing.
class PlayerCapacityBoostController : public BaseController<BaseControllerConfig> {
 public:
  PlayerCapacityBoostFeature* _feature = nullptr;
  PlayerBoostFeature* _playerBoostFeature = nullptr;
  int capacityBoostAmount = 0;
  engine::Handle<Carry> _carry;

  void OnStart() override;
  void OnDestroyed() override;
  void UpgradeCapacity(int capacityBoostAmount);
  void CheckBoostUpdate(PlayerBoostType type);

  static void Describe(engine::Schema<PlayerCapacityBoostController>& controller);

 private:
  engine::Connection granted_;
  engine::Connection changed_;
};

}  // namespace game
