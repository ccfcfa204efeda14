#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class BotNavigation;
class Carry;
class Tag;

/// What every hired worker and shuttle does with its own body: the dock it falls back to, the
/// animator in its children, and the one-arrival reactions it leaves on its walking layer.
namespace worker_body {

/// The authored dock, or a new empty object named "<worker>_DockPoint" where the worker stands
/// now, stored into `dock`. It is not removed with the worker.
engine::Transform* EnsureDockPoint(engine::Component& worker, engine::Handle<engine::Transform>& dock);

/// The first animator in the worker's children, looked up once and kept in `cache`.
engine::Animator* FindAnimator(engine::Component& worker, engine::Handle<engine::Animator>& cache);

/// Turns the animator's own transform back to the body's facing, when it was looked up.
void ResetAnimatorTurn(const engine::Handle<engine::Animator>& cache);

/// On the next arrival, fires "Idle" on the worker's animator (looking it up if needed).
void IdleOnArrival(engine::Component& worker, BotNavigation& navigation,
                   engine::Handle<engine::Animator>& cache);

/// Walks to `dock` and fires "Idle" there.
void IdleAtDock(engine::Component& worker, BotNavigation& navigation, engine::Handle<engine::Animator>& cache,
                engine::Transform* dock);

/// Full for a collecting worker: at or above the capacity, which may have dropped meanwhile.
bool IsFull(const Carry& carry);

/// While `collecting` stays set, waits (from the next frame on) until the carry is full, also
/// through a capacity that dropped meanwhile, and then calls `full`. Ends with the worker.
engine::Task WhenFull(engine::Component& worker, engine::Handle<Carry> carry, const bool& collecting,
                      std::function<void()> full);

void AddTag(engine::Component& worker, const std::shared_ptr<Tag>& tag);
void RemoveTag(engine::Component& worker, const std::shared_ptr<Tag>& tag);

}  // namespace worker_body
}  // namespace game
