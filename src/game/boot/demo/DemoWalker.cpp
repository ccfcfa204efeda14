/*
 * Sends a navigation agent round its points in an endless task started by OnStart, while Frame
 * passes the agent's speed to the animator. An empty list ends the task at once.
 */
#include "game/boot/demo/DemoWalker.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"

namespace game {

using namespace engine;

void DemoWalker::OnStart() { static_cast<void>(Walk()); }

Task DemoWalker::Walk() {
  for (size_t next = 0; !points.empty(); next = (next + 1) % points.size()) {
    Transform* point = points[next].Get();
    auto* agent = object().GetComponent<NavAgent>();
    // A missing point or agent ends the walk for good; later points are not tried.
    if (point == nullptr || agent == nullptr) co_return;
    agent->SetDestination(point->position());
    // Waiting a frame keeps the arrival test from running in the same frame as the new
    // destination.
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
