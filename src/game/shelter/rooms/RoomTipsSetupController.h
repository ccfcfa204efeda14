#pragma once

#include <vector>

#include "game/framework/core/BaseController.h"
#include "game/shelter/rooms/RoomTipsConfig.h"

namespace game {

class ObjectDroper;

/// Gives a room's banknote droppers the chance of a tip and the value of each tip.
class RoomTipsSetupController : public BaseController<RoomTipsConfig> {
 public:
  std::vector<engine::Handle<ObjectDroper>> _objectDropers;

  void OnStart() override;
  void AfterSpawnTipSetup(engine::Object* spawned);

  static void Describe(engine::Schema<RoomTipsSetupController>& controller);
};

}  // namespace game
