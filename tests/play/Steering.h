#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "game/economy/buy_pads/BuyController.h"
#include "support/GameFixture.h"
#include "support/Steering.h"

namespace play {

/// The whole game with a player steered as a thumb would: towards a point, and onto a pad
/// until it is bought. The stick moves the player as the screen shows it, relative to the
/// camera's view (support::StickAlong turns a way across the floor into the stick).
class Steering : public support::GameFixture {
 protected:
  engine::Object& Player() { return Find("Player"); }

  /// Steers the player onto a point of the floor and lets go of the stick there; false when it
  /// never got there within `limitSeconds`.
  bool WalkTo(engine::Vec3 target, double limitSeconds = 20) {
    bool arrived = false;
    for (int frame = 0; frame < limitSeconds * 60; ++frame) {
      engine::Vec3 at = Player().transform().position();
      engine::Vec2 way{target.x - at.x, target.z - at.z};
      float distance = std::hypot(way.x, way.y);
      if (distance < 0.25f) {
        arrived = true;
        break;
      }
      Stick(support::StickAlong(*world, {way.x, 0, way.y}) * std::min(1.0f, distance + 0.3f));
      StepFrames(1);
    }
    Stick({0, 0});
    StepFrames(2);
    return arrived;
  }

  /// Stands on the pad until it is bought, or for `limitSeconds`.
  bool StandOn(const std::string& pad, double limitSeconds = 10) {
    engine::Object& object = Find(pad);
    auto* buy = object.GetComponent<game::BuyController>();
    WalkTo(object.transform().position());
    for (int frame = 0; frame < limitSeconds * 60 && !buy->IsBought(); ++frame) StepFrames(1);
    return buy->IsBought();
  }

  bool Active(const std::string& name) {
    engine::Object* found = world->Find(name);
    return found != nullptr && found->activeInHierarchy();
  }
};

}  // namespace play
