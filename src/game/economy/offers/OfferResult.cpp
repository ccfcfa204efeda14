/*
 * Suspends routines on an offer's shared state and later resumes or kills them. Await records each
 * waiter with its wait id, and Complete or Drop works through that list.
 */
#include "game/economy/offers/OfferResult.h"

#include "engine/core/Log.h"

namespace game {

bool OfferResult::Await(const std::shared_ptr<engine::TaskState>& task) {
  // False lets the routine go on at once; the test also rules out an empty state_ before it is
  // used below.
  if (IsDone()) return false;
  if (task->scheduler == nullptr) {
    engine::Log::Error("[OfferResult] An offer was awaited with no scheduler; the routine is dropped");
    task->cancelled = true;
    return false;
  }
  uint64_t waitId = task->scheduler->Suspend(task, engine::Scheduler::WaitKind::External, 0);
  state_->waiters.emplace_back(task, waitId);
  return true;
}

void OfferResult::Complete(State& state, bool value) {
  if (state.done) return;
  state.done = true;
  state.value = value;
  // The list is emptied first, so a waiter added meanwhile cannot disturb the loop.
  auto waiters = std::move(state.waiters);
  state.waiters.clear();
  for (auto& [weak, waitId] : waiters) {
    auto task = weak.lock();
    if (task && !task->done && task->waitId == waitId && task->scheduler != nullptr)
      task->scheduler->Complete(waitId);
  }
}

void OfferResult::Drop(State& state) {
  auto waiters = std::move(state.waiters);
  state.waiters.clear();
  for (auto& [weak, waitId] : waiters) {
    auto task = weak.lock();
    // A different wait id means the routine has moved on to another wait, and it must not be
    // killed for this one.
    if (task && !task->done && task->waitId == waitId && task->scheduler != nullptr)
      task->scheduler->Kill(task);
  }
}

}  // namespace game
