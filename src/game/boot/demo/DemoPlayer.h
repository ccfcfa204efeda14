#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace game {

/// The first floor's stand-in for the player's movement: steers by the named axes (stick and
/// keys) relative to the camera, turns to face where it goes and tells the animator its speed.
/// The game's own movement controller takes its place.
class DemoPlayer : public engine::Component {
 public:
  float speed = 4.5f;
  float turnDegreesPerSecond = 720;

  void PhysicsStep(float dt);
  void Frame(float dt);

  static void Describe(engine::Schema<DemoPlayer>& player);

 private:
  engine::Vec3 Wanted();
  float shownSpeed_ = 0;
};

/// Walks a visitor round a list of points on the navigation mesh, pausing at each.
class DemoWalker : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Transform>> points;
  float pauseSeconds = 1.5f;

  void OnStart() override;
  void Frame(float dt);

  static void Describe(engine::Schema<DemoWalker>& walker);

 private:
  engine::Task Walk();
};

}  // namespace game
