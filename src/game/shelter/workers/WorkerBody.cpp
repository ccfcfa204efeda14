/*
 * Helpers shared by workers and shuttles that keep no state of their own: the caller passes in its
 * dock and animator handles, and the functions fill them on first need. The idle helpers build on
 * each other, from finding the animator to reacting on arrival to walking to the dock.
 */
#include "game/shelter/workers/WorkerBody.h"

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/kit/tags/Tags.h"
#include "game/shelter/bots/BotNavigation.h"

namespace game::worker_body {

engine::Transform* EnsureDockPoint(engine::Component& worker, engine::Handle<engine::Transform>& dock) {
  if (engine::Transform* authored = dock.Get()) return authored;
  engine::Object& made = worker.world().CreateObject(worker.object().name + "_DockPoint");
  // The position is taken once, so the dock stays put when the worker walks away.
  made.transform().SetPosition(worker.transform().position());
  dock = &made.transform();
  return &made.transform();
}

engine::Animator* FindAnimator(engine::Component& worker, engine::Handle<engine::Animator>& cache) {
  // Only a hit is remembered; when no animator is found, the next call searches again.
  if (engine::Animator* known = cache.Get()) return known;
  engine::Animator* found = worker.object().GetComponentInChildren<engine::Animator>(true);
  cache = found;
  return found;
}

void ResetAnimatorTurn(const engine::Handle<engine::Animator>& cache) {
  if (engine::Animator* animator = cache.Get())
    animator->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void IdleOnArrival(engine::Component& worker, BotNavigation& navigation,
                   engine::Handle<engine::Animator>& cache) {
  engine::Handle<engine::Component> self(&worker);
  // `cache` is captured by reference and must live as long as the worker. The worker is therefore
  // checked through its handle before `cache` is touched.
  navigation.onStop.AddListener(engine::Handle<engine::Thing>(&worker), [self, &cache] {
    engine::Component* live = self.Get();
    if (live == nullptr) return;
    if (engine::Animator* animator = FindAnimator(*live, cache)) animator->SetTrigger("Idle");
  });
}

void IdleAtDock(engine::Component& worker, BotNavigation& navigation, engine::Handle<engine::Animator>& cache,
                engine::Transform* dock) {
  // The reaction is registered before the walk, so an arrival reported during `GoTo` is not
  // missed.
  IdleOnArrival(worker, navigation, cache);
  navigation.GoTo(dock);
}

// With 4 items and a capacity lowered from 5 to 3, 4 >= 3 still counts as full; a test for
// equality would miss it.
bool IsFull(const Carry& carry) { return carry.count() >= carry.MaxCapacity(); }

// The worker is named only to own the wait: it ends when the worker is destroyed.
engine::Task WhenFull([[maybe_unused]] engine::Component& worker, engine::Handle<Carry> carry,
                      const bool& collecting, std::function<void()> full) {
  // Even a carry that is already full is reported no sooner than the next frame. `collecting` is a
  // reference to the caller's flag, which must outlive this task.
  co_await engine::NextFrame();
  co_await engine::Until([&collecting, carry] {
    const Carry* own = carry.Get();
    return !collecting || own == nullptr || IsFull(*own);
  });
  // Clearing the flag cancels the call. A carry that disappears while the flag is set also ends
  // the wait, and `full` is still called.
  if (collecting) full();
}

void AddTag(engine::Component& worker, const std::shared_ptr<Tag>& tag) {
  // The tag is filed under the worker's transform, so removal has to name the same one.
  if (tag) TagManager::AddTag(&worker.transform(), tag);
}

void RemoveTag(engine::Component& worker, const std::shared_ptr<Tag>& tag) {
  if (tag) TagManager::RemoveTag(&worker.transform(), tag);
}

}  // namespace game::worker_body
