/*
 * Moves a player from input and a visitor along a list of points. Wanted turns the input axes into
 * a floor velocity, which PhysicsStep gives to the body and Frame uses for turning and for the
 * shown speed. The walker instead runs as a task begun in OnStart, while its Frame only reports
 * the agent's speed to the animator.
 */
#include "game/boot/demo/DemoPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/camera/SceneCamera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace game {

using namespace engine;

Vec3 DemoPlayer::Wanted() {
  auto& input = world().GetSystem<Input>();
  Vec2 stick{input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
  // Two full axes give (1, 1) with length 1.41, cut to (0.71, 0.71) so diagonals are no faster; a
  // half-pushed stick keeps its length.
  if (glm::length(stick) > 1) stick = glm::normalize(stick);
  // Steer in the camera's frame, flattened onto the floor.
  Vec3 forward = kForward;
  if (SceneCamera* camera = SceneCamera::Main(world())) {
    Vec3 look = camera->transform().forward();
    look.y = 0;
    // A camera looking straight down flattens to almost nothing, which cannot be normalised, so
    // the world's forward is kept.
    if (glm::length(look) > 1e-3f) forward = glm::normalize(look);
  }
  Vec3 right = glm::cross(forward, kUp);
  return (right * stick.x + forward * stick.y) * speed;
}

void DemoPlayer::PhysicsStep(float) {
  if (auto* body = object().GetComponent<Rigidbody>()) body->SetVelocity(Wanted());
}

void DemoPlayer::Frame(float dt) {
  Vec3 velocity = Wanted();
  float moving = glm::length(velocity);
  // Near standstill the velocity has no usable direction, so the last facing stays.
  if (moving > 0.01f && dt > 0) {
    transform().SetRotation(
        RotateTowards(transform().rotation(), LookRotation(velocity), turnDegreesPerSecond * dt));
  }
  // The shown speed changes by at most 20 per second, so reaching 4.5 from rest takes about 0.23
  // seconds.
  shownSpeed_ = MoveTowards(shownSpeed_, moving, 20 * dt);
  if (auto* animator = object().GetComponent<Animator>()) animator->SetFloat("Spead", shownSpeed_);
}

void DemoPlayer::Describe(Schema<DemoPlayer>& player) {
  player.Base<Component>()
      .Field("speed", &DemoPlayer::speed)
      .Field("turnDegreesPerSecond", &DemoPlayer::turnDegreesPerSecond);
}

void DemoWalker::OnStart() { static_cast<void>(Walk()); }

Task DemoWalker::Walk() {
  for (size_t next = 0; !points.empty(); next = (next + 1) % points.size()) {
    Transform* point = points[next].Get();
    auto* agent = object().GetComponent<NavAgent>();
    if (point == nullptr || agent == nullptr) co_return;
    agent->SetDestination(point->position());
    co_await NextFrame();
    co_await Until([agent] {
      return !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance + 0.05f;
    });
    co_await GameSeconds(pauseSeconds);
  }
}

void DemoWalker::Frame(float) {
  auto* agent = object().GetComponent<NavAgent>();
  auto* animator = object().GetComponent<Animator>();
  if (agent != nullptr && animator != nullptr) animator->SetFloat("Speed", glm::length(agent->velocity()));
}

void DemoWalker::Describe(Schema<DemoWalker>& walker) {
  walker.Base<Component>()
      .Field("points", &DemoWalker::points)
      .Field("pauseSeconds", &DemoWalker::pauseSeconds);
}

}  // namespace game
