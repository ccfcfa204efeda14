/*
 * Runs coroutines by keeping a list of waits and resuming those that have come due. A Wait turns
 * its amount into a deadline, Suspend stores it under a fresh id, and Update goes through the
 * list, dropping stale waits and killing tasks whose owner is gone. Kill destroys a suspended
 * frame at once but only marks a running one. The newest scheduler on a thread is the current one
 * and restores its predecessor on destruction, so nested schedulers must end in reverse order.
 */
#include "engine/async/Task.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {
thread_local Scheduler* current = nullptr;
}

namespace detail {

void InitTask(TaskState& state, Component* owner, TaskKind kind) {
  state.kind = kind;
  state.running = true;
  state.scheduler = Scheduler::Current();
  if (owner != nullptr) {
    state.owner = Handle<Thing>(owner);
    // Remembers that there was an owner, so that an empty handle later on means it was destroyed
    // and not that the task never had one.
    state.owned = true;
  }
}

void FinishTask(TaskState& state) {
  state.done = true;
  state.running = false;
  state.waitId = 0;
  // A parent whose child was dropped is dropped too: it would wait for ever.
  if (state.cancelled && state.parent && state.scheduler != nullptr) {
    // Taken out of the state first, so the link to the parent is already gone when Kill unwinds
    // the parent.
    auto parent = std::move(state.parent);
    state.continuation = nullptr;
    state.scheduler->Kill(parent);
  }
}

// Must be called while an exception is being handled: the bare `throw` rethrows it to find its
// type and would terminate the program otherwise.
void TaskFailed(TaskState& state) {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error("[Task] A routine stopped: {}", error.what());
  } catch (...) {
    Log::Error("[Task] A routine stopped with an unknown error");
  }
  state.cancelled = true;
}

}  // namespace detail

Scheduler::Scheduler() : previous_(current) { current = this; }

Scheduler::~Scheduler() {
  // Runs while this scheduler is still current, so tasks started during the unwinding register
  // here.
  KillAll();
  current = previous_;
}

Scheduler* Scheduler::Current() { return current; }

uint64_t Scheduler::Suspend(const std::shared_ptr<TaskState>& task, WaitKind kind, double until,
                            std::function<bool()> condition) {
  task->running = false;
  // A kill that arrived while the task was running takes effect here, now that `running` is false
  // and the frame can be destroyed.
  if (task->cancelled) {
    Kill(task);
    return 0;
  }
  uint64_t id = ++lastWaitId_;
  // Only the entry with this id speaks for the task from now on; Update skips older ones.
  task->waitId = id;
  pending_.push_back(Pending{id, task, kind, until, std::move(condition), clocks_.frame});
  return id;
}

void Scheduler::Complete(uint64_t waitId) {
  for (auto& pending : pending_) {
    if (pending.id == waitId) pending.completed = true;
  }
  // During Update the waits being examined sit in `work_`, so a completion signalled by a resumed
  // task has to look there as well.
  for (auto& pending : work_) {
    if (pending.id == waitId) pending.completed = true;
  }
}

bool Scheduler::IsDue(const Pending& pending) const {
  // Apart from external waits, nothing comes due in the frame it began in, so a wait of zero
  // seconds still lasts until a later frame.
  if (pending.kind != WaitKind::External && clocks_.frame <= pending.startFrame) return false;
  switch (pending.kind) {
    case WaitKind::GameTime:
      return clocks_.gameTime >= pending.until;
    case WaitKind::RealTime:
      return clocks_.realTime >= pending.until;
    case WaitKind::Frames:
      return clocks_.frame >= static_cast<int64_t>(pending.until);
    case WaitKind::Condition:
      return pending.condition && pending.condition();
    case WaitKind::Child:
      return false;
    case WaitKind::External:
      return pending.completed;
  }
  return false;
}

void Scheduler::Resume(const std::shared_ptr<TaskState>& task) {
  // Cleared before resuming, as the coroutine may suspend again inside this call and set a new id.
  task->waitId = 0;
  task->running = true;
  task->frame.resume();
}

void Scheduler::Update() {
  // The waits still waiting are packed to the front of `work_`, and the two lists trade places
  // at the end, so that their memory serves every frame.
  work_.swap(pending_);
  pending_.clear();
  size_t kept = 0;
  for (size_t i = 0; i < work_.size(); ++i) {
    Pending& pending = work_[i];
    // A copy, so the state outlives whatever killing or resuming does to the lists.
    auto task = pending.task;
    if (task->done || task->waitId != pending.id) continue;
    if (task->cancelled) {
      Kill(task);
      continue;
    }
    if (task->owned) {
      auto* owner = task->owner.Get();
      if (owner == nullptr) {
        Kill(task);
        continue;
      }
      // Only tasks of kind Routine end when their component is disabled; other owned tasks last
      // until the owner is destroyed.
      if (task->kind == TaskKind::Routine) {
        auto* component = dynamic_cast<Component*>(owner);
        if (component != nullptr && !component->isActiveAndEnabled()) {
          Kill(task);
          continue;
        }
      }
    }
    if (IsDue(pending)) {
      // A new wait made in here goes into `pending_`, so `work_` doesn't grow under the loop and
      // the wait isn't examined until the next Update.
      Resume(task);
    } else {
      if (kept != i) work_[kept] = std::move(work_[i]);
      ++kept;
    }
  }
  work_.resize(kept);
  // Waits added during the loop go behind the older ones, which keeps them in the order they
  // began.
  for (auto& added : pending_) work_.push_back(std::move(added));
  pending_.swap(work_);
  work_.clear();
}

void Scheduler::Kill(const std::shared_ptr<TaskState>& task) {
  if (!task || task->done) return;
  task->cancelled = true;
  if (task->running) return;  // it ends at its next wait
  task->waitId = 0;
  if (task->frame) {
    auto frame = task->frame;
    // Cleared before destroying, so a nested Kill of the same task can't destroy the frame twice.
    task->frame = nullptr;
    frame.destroy();  // the promise's destructor finishes the state and drops a waiting parent
  } else {
    detail::FinishTask(*task);
  }
}

void Scheduler::KillAll() {
  // Tasks may start others while their frames unwind; repeat until nothing is left.
  for (int round = 0; round < 8 && (!pending_.empty() || !work_.empty()); ++round) {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& entry : pending) Kill(entry.task);
  }
}

void Scheduler::KillOwnedBy(Handle<Thing> owner, bool routinesOnly) {
  auto matches = [&](const Pending& pending) {
    const auto& task = pending.task;
    return task->owned && task->owner == owner && task->waitId == pending.id &&
           (!routinesOnly || task->kind == TaskKind::Routine);
  };
  // Collected first because Kill can run code that changes `pending_` during the loop.
  std::vector<std::shared_ptr<TaskState>> doomed;
  for (auto& pending : pending_) {
    if (matches(pending)) doomed.push_back(pending.task);
  }
  for (auto& task : doomed) Kill(task);
}

bool Wait::await_ready() const {
  // A condition that already holds doesn't suspend at all, while the other kinds do, even with a
  // zero amount.
  if (kind == Scheduler::WaitKind::Condition) return condition && condition();
  return false;
}

void Wait::Suspend(const std::shared_ptr<TaskState>& task) const {
  Scheduler* scheduler = task->scheduler;
  if (scheduler == nullptr) {
    Log::Error("[Task] A wait began with no scheduler; the routine is dropped");
    task->cancelled = true;
    return;
  }
  const auto& clocks = scheduler->clocks();
  double until = 0;
  switch (kind) {
    case Scheduler::WaitKind::GameTime:
      until = clocks.gameTime + amount;
      break;
    case Scheduler::WaitKind::RealTime:
      until = clocks.realTime + amount;
      break;
    case Scheduler::WaitKind::Frames:
      // Three frames from frame 100 gives 103, and the task resumes at the first Update with that
      // frame or a later one.
      until = static_cast<double>(clocks.frame) + amount;
      break;
    default:
      break;
  }
  scheduler->Suspend(task, kind, until, condition);
}

}  // namespace engine
