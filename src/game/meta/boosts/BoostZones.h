#pragma once

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/Component.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/kit/boosts/PlayerBoostType.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class MonoFeature;
class OnEnter_ExitActivator;
class OnTriggerStayActivator;
class PlayerBoostFeature;
class Stats;

/// A sphere zone that grows with one of the player's boosts: its radius is the radius it
/// started with plus that share of it (a boost of 0.2 makes it a fifth larger), never compounded.
class ColliderRadiusBoost : public BaseController<BaseControllerConfig> {
 public:
  PlayerBoostFeature* _playerBoostFeature = nullptr;
  /// The boost's stored number (`PlayerBoostType`); clear radius by default.
  int _boostType = static_cast<int>(PlayerBoostType::ClearRadius);
  engine::Handle<engine::Collider> _collider;
  float _radius = 0;

  void OnStart() override;
  void UpdateRadius(PlayerBoostType boostType);

  static void Describe(engine::Schema<ColliderRadiusBoost>& zone);
};

/// Keeps a zone under the player, at a fixed height.
class MoveRadiusWithPlayer : public BaseController<BaseControllerConfig> {
 public:
  MonoFeature* _monoFeature = nullptr;
  float yOffset = 0.5f;
  engine::Handle<engine::Transform> playersTransform;

  void OnStart() override;
  void OnDisabled() override;
  void UpdatePos(float dt);

  static void Describe(engine::Schema<MoveRadiusWithPlayer>& zone);

 private:
  engine::Connection update_;
};

/// Wires the player's clearing zone to the player at run time: the clearing animation on entry
/// and exit, the player's stats, and the clearing work (with a light buzz) while a target stays.
class SetupClearingZoneRefferences : public engine::Component {
 public:
  engine::Handle<OnEnter_ExitActivator> _onEnter_ExitActivator;
  engine::Handle<Stats> _stats;
  engine::Handle<OnTriggerStayActivator> _onTriggerStayActivator;

  void OnStart() override;

  static void Describe(engine::Schema<SetupClearingZoneRefferences>& zone) { zone.Base<engine::Component>(); }
};

/// Wires the player's tips zone to the player's first work action at run time.
class SetupTipsPickZone : public engine::Component {
 public:
  engine::Handle<OnEnter_ExitActivator> _onEnter_ExitActivator;

  void OnStart() override;

  static void Describe(engine::Schema<SetupTipsPickZone>& zone) { zone.Base<engine::Component>(); }
};

/// Test buttons for one player boost: add, remove, log.
class PlayerBoostTestingScript : public engine::Component {
 public:
  PlayerBoostFeature* _playerBoostFeature = nullptr;
  float boostAmount = 0;
  /// The boost's stored number (`PlayerBoostType`).
  int boostType = static_cast<int>(PlayerBoostType::MovementSpeed);

  void Boost();
  void RemoveBoost();
  void GetLog();

  static void Describe(engine::Schema<PlayerBoostTestingScript>& script);
};

}  // namespace game
