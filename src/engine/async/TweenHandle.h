#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/Ease.h"
#include "engine/async/Task.h"
#include "engine/async/TweenDriver.h"

namespace engine {

class Tweens;

/// How a tween with several loops goes round: from the start again, or back and forth.
enum class LoopMode { Restart, Yoyo };

/// A weak reference to one tween: it reads as none once the tween is gone (finished and
/// dropped, killed, or its target destroyed), and every call on it then does nothing.
/// The setters return the handle so that a tween is described where it is made:
///
///   Tween::ScaleTo(icon, 1.2f, 0.3f).Eased(Ease::OutBack).Loops(2, LoopMode::Yoyo).Unscaled();
///
/// `co_await handle` inside a task resumes it when the tween stops at either end or is killed.
class TweenHandle {
 public:
  TweenHandle() = default;

  // --- Description -----------------------------------------------------------------------
  TweenHandle& Eased(Ease ease);
  /// Waits this many seconds before the first loop.
  TweenHandle& Delay(float seconds);
  /// `count` loops in all; -1 loops for ever.
  TweenHandle& Loops(int count, LoopMode mode = LoopMode::Restart);
  /// Runs on real time, so it goes on while the game is paused at time scale 0.
  TweenHandle& Unscaled(bool unscaled = true);
  /// Starts at `value` (or the current value plus it) and goes to the current value; the start
  /// is applied at once.
  TweenHandle& From(const TweenValue& value, bool relative = false);
  /// The given end is an offset from the value the tween starts with.
  TweenHandle& Relative(bool relative = true);
  /// The given duration is a speed in units (or degrees) per second instead.
  TweenHandle& SpeedBased(bool speedBased = true);
  /// Keeps the tween once it has finished, to play it backwards or restart it later.
  TweenHandle& KeepWhenDone(bool keep = true);
  /// Raised once, when the tween first plays after its delay.
  TweenHandle& OnStart(std::function<void()> call);
  /// Raised each time the tween goes from stopped to playing (after its delay).
  TweenHandle& OnPlay(std::function<void()> call);
  TweenHandle& OnUpdate(std::function<void()> call);
  TweenHandle& OnComplete(std::function<void()> call);
  /// Raised when the tween is rewound, or reaches its start playing backwards.
  TweenHandle& OnRewind(std::function<void()> call);
  /// Raised when the tween is killed or dropped after finishing; not when its target is gone.
  TweenHandle& OnKill(std::function<void()> call);

  // --- Control ---------------------------------------------------------------------------
  bool IsActive() const;
  bool IsPlaying() const;
  /// True once the tween has reached its end (a kept tween stays complete until replayed).
  bool IsComplete() const;
  void Pause();
  /// Plays forwards from where it is.
  void Play();
  void PlayBackwards();
  /// Back to the start, delay included, and playing.
  void Restart();
  /// Back to the start and stopped.
  void Rewind();
  /// Ends the tween; with `complete` its end value is applied first and OnComplete raised.
  void Kill(bool complete = false);
  /// Jumps to the end: the end value, OnComplete, and the tween is dropped unless kept.
  void Complete();
  /// Seconds played into the loops, without the delay.
  float Elapsed() const;
  /// The length of one loop in seconds.
  float Duration() const;

  friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
    return a.index_ == b.index_ && a.generation_ == b.generation_ && a.System() == b.System();
  }

  // --- Awaiting --------------------------------------------------------------------------
  bool await_ready() const;
  template <typename P>
  bool await_suspend(std::coroutine_handle<P> awaiting) {
    return Await(awaiting.promise().state);
  }
  void await_resume() const noexcept {}

 protected:
  friend class Tweens;
  TweenHandle(std::weak_ptr<Tweens*> system, uint32_t index, uint32_t generation)
      : system_(std::move(system)), index_(index), generation_(generation) {}
  Tweens* System() const;
  bool Await(const std::shared_ptr<TaskState>& task) const;

  std::weak_ptr<Tweens*> system_;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
