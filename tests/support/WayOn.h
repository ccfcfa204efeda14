#pragma once

#include <string_view>

#include "engine/scene/World.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/kit/movement/Player.h"

namespace support {

/// The first shelter's last purchase, which opens its exit to the second shelter.
inline constexpr std::string_view kLastPadOfTheFirstShelter = "Reading Table Pad";

/// Buys the first shelter's last pad at once, as the gem offer finishes a pad, so that a test of
/// the way on starts where a player who bought everything stands. False when it is not there.
inline bool OpenTheWayOn(engine::World& world) {
  for (game::BuyController* pad : world.FindAll<game::BuyController>(true)) {
    if (pad->object().name != kLastPadOfTheFirstShelter) continue;
    pad->Activate(game::Player::GetTransform(world));
    return true;
  }
  return false;
}

}  // namespace support
