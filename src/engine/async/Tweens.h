#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Ease.h"
#include "engine/async/Sequence.h"
#include "engine/async/TweenDriver.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Handle.h"
#include "engine/scene/System.h"

namespace engine {

class World;
class SequenceDriver;

/// Every running tween of a world, advanced once a frame after the routines. A tween is bound
/// to a target (object, transform or component) and is dropped without a word when the target
/// is destroyed. Callbacks may create and kill tweens, their own included, and destroy targets.
/// Tweens live in a pool that is reused, so a steady number of tweens costs no allocation.
/// Tweens inside a sequence are driven by it and are not counted or listed per target.
class Tweens final : public System {
 public:
  explicit Tweens(World& world);
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  int Order() const override { return -100; }
  void Frame(float dt) override;

  /// The ease of tweens made without one (sequences are linear unless told otherwise).
  Ease defaultEase = Ease::OutQuad;

  /// A new tween of `driver`, playing from the next frame. An empty target never drops it.
  TweenHandle Add(Handle<Thing> target, std::unique_ptr<TweenDriver> driver, float seconds);
  /// A new, empty sequence; it is dropped when `owner` is destroyed.
  Sequence NewSequence(Handle<Thing> owner = {});

  /// Kills every tween of `target`; returns how many. With `complete` each first jumps to its end.
  size_t Kill(Handle<Thing> target, bool complete = false);
  size_t Complete(Handle<Thing> target);
  std::vector<TweenHandle> Of(Handle<Thing> target) const;
  size_t CountOf(Handle<Thing> target) const;
  /// Tweens that are playing or waiting, sequences counted once.
  size_t ActiveCount() const;
  void KillAll();

 private:
  friend class TweenHandle;
  friend class Sequence;
  friend class SequenceDriver;
  struct Record;

  Record* Find(uint32_t index, uint32_t generation) const;
  static Record* Resolve(const TweenHandle& handle);
  TweenHandle MakeHandle(uint32_t index) const;
  void Advance(Record& record, double dt);
  void Start(Record& record);
  void MoveTo(Record& record, double before, double after);
  void ApplyAt(Record& record, int64_t loop, double fraction);
  void Finish(Record& record);
  void ReachedStart(Record& record);
  void CompleteNow(Record& record);
  void KillNow(Record& record, bool raise);
  void ResumeWaiters(Record& record);
  void Restart(Record& record);
  void Rewind(Record& record);
  bool TargetAlive(const Record& record) const;
  void Raise(Record& record, std::function<void()> Record::*callback);
  void Release(uint32_t index);
  void AddToSequence(const Sequence& sequence, const TweenHandle& tween, int placement, float seconds,
                     std::function<void()> call);
  void DriveSequence(SequenceDriver& sequence, double time);
  void DriveChild(Record& child, double local);

  World& world_;
  std::shared_ptr<Tweens*> self_;
  std::vector<std::unique_ptr<Record>> records_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;
};

}  // namespace engine
