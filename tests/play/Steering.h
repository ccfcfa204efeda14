#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/SceneCamera.h"
#include "game/economy/buy_pads/BuyController.h"
#include "support/GameFixture.h"

namespace play {

/// The whole game with a player steered as a thumb would: towards a point, and onto a pad
/// until it is bought. The stick moves the player as the screen shows it, relative to the
/// camera's view, so a way across the floor is turned into the stick's right and up.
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
      Stick(OnScreen(way / distance) * std::min(1.0f, distance + 0.3f));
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

  /// The stick direction that moves the player along `way` on the floor.
  engine::Vec2 OnScreen(engine::Vec2 way) {
    engine::Vec3 forward = engine::kForward;
    engine::Vec3 right{1, 0, 0};
    if (engine::SceneCamera* camera = engine::SceneCamera::Main(*world)) {
      forward = camera->transform().forward();
      right = camera->transform().right();
    }
    engine::Vec2 up = glm::normalize(engine::Vec2{forward.x, forward.z});
    engine::Vec2 side = glm::normalize(engine::Vec2{right.x, right.z});
    return {glm::dot(way, side), glm::dot(way, up)};
  }

  bool Active(const std::string& name) {
    engine::Object* found = world->Find(name);
    return found != nullptr && found->activeInHierarchy();
  }
};

}  // namespace play
