/*
 * Ties a callback to the upgrade signal of a room's parent object and remembers the connection so
 * that it can be cut again.
 */
#include "game/shelter/incidents/RoomUpgradeLink.h"

#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/upgrades/RoomUpgradeController.h"

namespace game {

void RoomUpgradeLink::Subscribe(RoomController* room, engine::Component& owner,
                                std::function<void(int)> onUpgrade) {
  // Runs before the lookup, so the old subscription is gone even when the new room is null or has
  // no upgrade controller.
  Unsubscribe();
  engine::Transform* parent = room != nullptr ? room->transform().parent() : nullptr;
  RoomUpgradeController* anchor =
      parent != nullptr ? parent->object().GetComponent<RoomUpgradeController>() : nullptr;
  if (anchor == nullptr) return;
  anchor_ = engine::Handle<RoomUpgradeController>(anchor);
  connection_ = anchor->OnUpgrade.AddListener(engine::Handle<engine::Thing>(&owner), std::move(onUpgrade));
}

void RoomUpgradeLink::Unsubscribe() {
  // Repeated calls are harmless: without a live anchor and a connection only the two members are
  // reset.
  if (RoomUpgradeController* anchor = anchor_.Get(); anchor != nullptr && connection_)
    anchor->OnUpgrade.RemoveListener(connection_);
  anchor_ = engine::Handle<RoomUpgradeController>();
  connection_ = engine::Connection();
}

}  // namespace game
