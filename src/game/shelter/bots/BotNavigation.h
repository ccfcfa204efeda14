#pragma once

#include <limits>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/EventList.h"
#include "game/framework/core/BaseController.h"
#include "game/shelter/bots/HoboSpeedConfig.h"

namespace game {

class IBotsSpeed;
class Interact;

/// The walking layer of every bot that is not the player: one destination at a time, walked
/// over the navigation mesh at the base speed (times the crew multiplier where it applies),
/// a stop event raised once per arrival, a stun that stands the bot still, and the way out
/// through the shelter's exit, where the bot is destroyed (within a metre of it: bots leave in
/// bunches, and only one of them can stand on the spot itself). A bot kept off any other spot by
/// bots that stand or push there arrives as close as it got, once it gains no more ground. The
/// agent only plans; the bot's own position follows the agent's with a critically damped step
/// every frame.
class BotNavigation : public BaseController<HoboSpeedConfig> {
 public:
  engine::Signal<> OnChangeDestionation;
  /// Raised once on each arrival. Listeners added in code hear only the next arrival.
  engine::EventList<> onStop;
  float speed = 0;
  bool useSpeedMultiplier = false;
  bool goToExit = false;
  bool ImmunityAgainstStunning = false;
  float ProtectionTimeAfterStunning = 0;

  void OnCreated() override;
  void OnDestroyed() override;
  void Frame(float dt);

  void SetDestination(engine::Vec3 position);
  void SetDestination(engine::Transform* point);
  void Go();
  void GoTo(engine::Transform* point);
  void GoTo(engine::Vec3 position);
  void GoToExit();
  void Kill();
  void Stop();
  bool Stun();
  void UnStun();
  void UpgradeSpead(float NewSpeed);
  void OnStop_AddInteract(Interact* interact);
  void TeleportToPoint(engine::Transform* point);
  void TeleportToPoint(engine::Vec3 position);
  void SetImunitetToStun() { ImmunityAgainstStunning = true; }
  bool IsStuned() const;
  bool isMoving() const { return _isMoving; }
  engine::Transform* target() const { return _target.Get(); }
  engine::NavAgent* agent() const { return _agent.Get(); }

  /// Makes `exit` the shelter's only exit.
  static void AddExitPoint(engine::Transform& exit);
  /// The registered exit, or none when there is none or it is gone.
  static engine::Transform* Exit(engine::World& world);

  static void Describe(engine::Schema<BotNavigation>& navigation);

 private:
  void ReloadSpeed();
  float ModifiedSpeed() const;
  void Arrive();
  /// Whether the bot stands within the exit's reach.
  bool AtExit();

  double _lastStunTime = -std::numeric_limits<double>::infinity();
  engine::Handle<engine::NavAgent> _agent;
  bool _isMoving = false;
  /// Walking to the exit, sent by `GoToExit`; any other walk clears it.
  bool _leaving = false;
  /// The nearest the current walk has come to its destination, and since when it is no nearer.
  float _closest = std::numeric_limits<float>::infinity();
  double _closestSince = 0;
  engine::Vec3 _velocity{0};
  engine::Handle<engine::Transform> _target;
  IBotsSpeed* _botsSpeedFeature = nullptr;
  engine::Connection _modifierConnection;
};

}  // namespace game
