#pragma once

#include <functional>

#include "engine/async/TweenHandle.h"

namespace engine {

/// A tween made of tweens laid out on one timeline: appended one after another, joined to run
/// alongside the previous one, or inserted at a time, with pauses and calls between them.
/// A sequence is itself a tween: it loops, plays backwards, is awaited and killed like one.
/// The tweens in it belong to it from then on and are driven only through it.
class Sequence : public TweenHandle {
 public:
  Sequence() = default;

  /// Starts `tween` when everything so far has ended.
  Sequence& Append(const TweenHandle& tween);
  /// Starts `tween` together with the one appended (or joined) last.
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float seconds, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> call);
  Sequence& InsertCallback(float seconds, std::function<void()> call);

 private:
  friend class Tweens;
  using TweenHandle::TweenHandle;
};

}  // namespace engine
