#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace game {

/// The yes or no that an awaited offer ends with, for `co_await` in a routine. Several
/// routines may await the same result; all of them resume, on the scheduler's next pass,
/// with the value it is completed with. A result that will never come can be dropped, which
/// ends the routines waiting for it.
class OfferResult {
 public:
  struct State {
    bool done = false;
    bool value = false;
    std::vector<std::pair<std::weak_ptr<engine::TaskState>, uint64_t>> waiters;
  };

  OfferResult() = default;
  explicit OfferResult(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsDone() const { return !state_ || state_->done; }
  bool Value() const { return state_ && state_->value; }

  bool await_ready() const noexcept { return IsDone(); }
  template <typename P>
  bool await_suspend(std::coroutine_handle<P> awaiting) {
    return Await(awaiting.promise().state);
  }
  bool await_resume() const noexcept { return Value(); }

  /// Sets the value once and resumes every waiter.
  static void Complete(State& state, bool value);
  /// Ends every routine still waiting.
  static void Drop(State& state);

 private:
  bool Await(const std::shared_ptr<engine::TaskState>& task);

  std::shared_ptr<State> state_;
};

}  // namespace game
