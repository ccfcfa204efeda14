#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace game {

class RoomController;
class RoomUpgradeController;

/// A room incident's subscription to the upgrade of its room (the upgrade anchor sits on the
/// room's parent object): at most one at a time, dropped again when the incident ends.
class RoomUpgradeLink {
 public:
  void Subscribe(RoomController* room, engine::Component& owner, std::function<void(int)> onUpgrade);
  void Unsubscribe();

 private:
  engine::Handle<RoomUpgradeController> anchor_;
  engine::Connection connection_;
};

}  // namespace game
