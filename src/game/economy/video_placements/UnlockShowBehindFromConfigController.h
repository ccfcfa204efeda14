/*
 * Ties a mover's lock to the progress of one room, using the same configuration type as the mover.
 * OnStart finds the mover and subscribes, and unlocking or disabling ends the subscription.
 */
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/economy/video_placements/MoveToClosestPointBehind.h"
#include "game/economy/video_placements/MoveToClosestPointBehindConfig.h"
#include "game/framework/core/BaseController.h"

namespace game {

class IRoomProgress;

/// Keeps a mover locked until the buy pad its configuration names has been bought.
class UnlockShowBehindFromConfigController : public BaseController<MoveToClosestPointBehindConfig> {
 public:
  IRoomProgress* _roomProgressFeature = nullptr;
  engine::Handle<MoveToClosestPointBehind> _moveToClosestPointBehind;

  // Asks the progress service about the room, for one loaded before the start.
  void CheckUnlocked();
  // Compares a name just signalled with the configured one.
  void CheckUnlocked(const std::string& roomName);
  void Unlock();

  void OnStart() override;
  void OnDisabled() override { Unsubscribe(); }
  static void Describe(engine::Schema<UnlockShowBehindFromConfigController>& controller);

 private:
  void Unsubscribe();
  // Empty while not subscribed.
  engine::Connection loaded_;
};

}  // namespace game
