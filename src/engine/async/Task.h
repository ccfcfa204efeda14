#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class Scheduler;

/// How a task relates to its owner: a routine stops when its owner is disabled or destroyed;
/// an async task goes on while the owner is inactive and ends only when it is destroyed.
enum class TaskKind { Async, Routine };

/// The shared state of one running coroutine, kept by its handle and by the scheduler.
struct TaskState {
  std::coroutine_handle<> frame;
  std::coroutine_handle<> continuation;
  std::shared_ptr<TaskState> parent;
  Handle<Thing> owner;
  bool owned = false;
  TaskKind kind = TaskKind::Async;
  bool running = false;
  bool done = false;
  bool cancelled = false;
  /// The wait the task is suspended in; 0 while running or done.
  uint64_t waitId = 0;
  Scheduler* scheduler = nullptr;
};

namespace detail {

/// Finds the owning component among a coroutine's parameters: a member coroutine of a
/// component passes the component first.
template <typename First, typename... Rest>
Component* OwnerOf(First& first, Rest&...) {
  if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<First>>) {
    return &first;
  } else if constexpr (std::is_pointer_v<std::remove_cvref_t<First>> &&
                       std::is_base_of_v<Component, std::remove_pointer_t<std::remove_cvref_t<First>>>) {
    return first;
  } else {
    return nullptr;
  }
}
inline Component* OwnerOf() { return nullptr; }

void InitTask(TaskState& state, Component* owner, TaskKind kind);
void FinishTask(TaskState& state);
void TaskFailed(TaskState& state);

}  // namespace detail

/// A coroutine that runs at once, up to its first wait, and is resumed by the world's
/// scheduler on the main thread. Await game seconds, real time, a frame, a condition, a tween
/// or another task. A coroutine that is a member of a component is owned by it: when the
/// owner is destroyed the coroutine is dropped (and, for a routine, also when it is disabled).
template <TaskKind Kind>
class [[nodiscard]] BasicTask {
 public:
  struct promise_type {
    std::shared_ptr<TaskState> state = std::make_shared<TaskState>();

    template <typename... Args>
    explicit promise_type(Args&... args) {
      detail::InitTask(*state, detail::OwnerOf(args...), Kind);
      state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    }
    promise_type() {
      detail::InitTask(*state, nullptr, Kind);
      state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    }
    ~promise_type() {
      state->frame = nullptr;
      if (!state->done) {
        state->cancelled = true;
        detail::FinishTask(*state);
      }
    }

    BasicTask get_return_object() { return BasicTask(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Final {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) noexcept {
          auto state = handle.promise().state;
          state->done = true;
          state->running = false;
          std::coroutine_handle<> next = state->continuation;
          state->continuation = nullptr;
          if (next && state->parent) {
            state->parent->waitId = 0;
            state->parent->running = true;
          }
          state->parent = nullptr;
          handle.destroy();
          detail::FinishTask(*state);
          return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return Final{};
    }
    void return_void() {}
    void unhandled_exception() { detail::TaskFailed(*state); }
  };

  BasicTask() = default;
  explicit BasicTask(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

  bool IsDone() const { return !state_ || state_->done; }
  bool IsRunning() const { return state_ && !state_->done; }
  /// Stops the task: at once when it is waiting, at its next wait when it stops itself.
  void Stop();
  const std::shared_ptr<TaskState>& state() const { return state_; }

  bool await_ready() const noexcept { return IsDone(); }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> awaiting);
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<TaskState> state_;
};

using Task = BasicTask<TaskKind::Async>;
using Routine = BasicTask<TaskKind::Routine>;

/// Resumes suspended tasks when what they wait for has come, and drops those whose owner is gone.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  struct Clocks {
    double gameTime = 0;
    double realTime = 0;
    int64_t frame = 0;
  };

  /// Sets the clocks of the frame that begins; waits begun in it count from them.
  void BeginFrame(const Clocks& clocks) { clocks_ = clocks; }
  /// Runs one pass: every wait that is due is resumed, in the order the waits began. No wait
  /// ends in the frame it began in.
  void Update();
  const Clocks& clocks() const { return clocks_; }

  enum class WaitKind { GameTime, RealTime, Frames, Condition, Child, External };
  /// Suspends `task` until the wait is due. Returns the wait's id.
  uint64_t Suspend(const std::shared_ptr<TaskState>& task, WaitKind kind, double until,
                   std::function<bool()> condition = nullptr);
  /// Resumes the task waiting in `waitId` at the next pass (for external completions).
  void Complete(uint64_t waitId);
  /// Ends a task: its frame is destroyed and whoever awaits it is dropped too.
  void Kill(const std::shared_ptr<TaskState>& task);
  /// Destroys every suspended task (the world is ending).
  void KillAll();
  /// Drops every task that `owner` owns.
  void KillOwnedBy(Handle<Thing> owner, bool routinesOnly);

  size_t PendingCount() const { return pending_.size(); }
  static Scheduler* Current();

 private:
  struct Pending {
    uint64_t id;
    std::shared_ptr<TaskState> task;
    WaitKind kind;
    double until;
    std::function<bool()> condition;
    int64_t startFrame = 0;
    bool completed = false;
  };
  bool IsDue(const Pending& pending) const;
  void Resume(const std::shared_ptr<TaskState>& task);

  std::vector<Pending> pending_;
  std::vector<Pending> work_;
  Clocks clocks_;
  uint64_t lastWaitId_ = 0;
  Scheduler* previous_;
};

/// Suspends the awaiting coroutine in one of the scheduler's waits.
struct Wait {
  Scheduler::WaitKind kind;
  double amount;
  std::function<bool()> condition;

  bool await_ready() const;
  template <typename P>
  void await_suspend(std::coroutine_handle<P> handle) {
    Suspend(handle.promise().state);
  }
  void await_resume() const noexcept {}
  void Suspend(const std::shared_ptr<TaskState>& task) const;
};

/// Waits `seconds` of game time: stands still while the time scale is 0.
inline Wait GameSeconds(double seconds) { return {Scheduler::WaitKind::GameTime, seconds, nullptr}; }
/// Waits real time: goes on at time scale 0.
inline Wait RealSeconds(double seconds) { return {Scheduler::WaitKind::RealTime, seconds, nullptr}; }
inline Wait RealMilliseconds(double milliseconds) { return RealSeconds(milliseconds / 1000.0); }
/// Waits until the next frame (or `count` frames).
inline Wait NextFrame(int count = 1) {
  return {Scheduler::WaitKind::Frames, static_cast<double>(count), nullptr};
}
/// Waits until `condition` holds, tested once a frame; costs nothing when it already holds.
inline Wait Until(std::function<bool()> condition) {
  return {Scheduler::WaitKind::Condition, 0, std::move(condition)};
}

template <TaskKind Kind>
void BasicTask<Kind>::Stop() {
  if (!state_ || state_->done) return;
  state_->cancelled = true;
  if (!state_->running && state_->scheduler != nullptr) state_->scheduler->Kill(state_);
}

template <TaskKind Kind>
template <typename P>
void BasicTask<Kind>::await_suspend(std::coroutine_handle<P> awaiting) {
  auto& parent = awaiting.promise().state;
  state_->continuation = awaiting;
  state_->parent = parent;
  if (parent->scheduler != nullptr) parent->scheduler->Suspend(parent, Scheduler::WaitKind::Child, 0);
}

}  // namespace engine
