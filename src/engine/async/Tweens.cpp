/*
 * Runs tweens and sequences out of a pool of slots that handles address by index and generation.
 * Each frame, top-level tweens go through Advance, which works off the delay, starts the driver,
 * moves the time and raises callbacks; MoveTo and ApplyAt turn that time into a loop and a
 * fraction for the driver. A sequence is a tween whose driver is a timeline, so the same path
 * reaches DriveSequence, which places the children by local time instead of by frame step. Killing
 * only marks a slot. The slot is released at the end of Frame, so a Record reference held across a
 * callback still points at the same tween.
 */
#include "engine/async/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Stands both for a tween without a parent sequence and for a sequence entry that holds a call or
// no tween.
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
constexpr double kForever = std::numeric_limits<double>::infinity();

enum Placement { kAppend = 0, kJoin = 1, kInsert = 2 };

}  // namespace

// One pool slot. Slots are held by pointer, so a callback that adds tweens and makes the pool grow
// does not move a Record that is in use further up the stack.
struct Tweens::Record {
  uint32_t generation = 1;
  bool live = false;
  bool killed = false;
  Handle<Thing> target;
  std::unique_ptr<TweenDriver> driver;
  // Points into `driver` when this tween is a sequence, and is null otherwise; it owns nothing.
  SequenceDriver* sequence = nullptr;
  uint32_t parent = kNone;

  // Seconds of one loop, except that a speed-based tween keeps its speed here until Start converts
  // it.
  double duration = 0;
  double delay = 0;
  double delayLeft = 0;
  // Time over all loops with the delay left out: 5 in a tween of 2 seconds a loop is halfway
  // through the third loop.
  double elapsed = 0;
  /// Where a sequence last put this tween on its own timeline (delay included); -1 before it.
  double lastLocal = -1;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  bool unscaled = false;
  bool autoKill = true;
  bool speedBased = false;
  bool playing = true;
  // Makes the next Advance raise onPlay, once the delay is over.
  bool playPending = true;
  bool backwards = false;
  bool started = false;
  bool complete = false;

  std::function<void()> onStart, onPlay, onUpdate, onComplete, onRewind, onKill;
  // Scheduler wait ids of the routines that await this tween.
  std::vector<uint64_t> waiters;

  // Endless tweens give infinity, so the end test in Advance cannot succeed for them.
  double Total() const { return loops < 0 ? kForever : duration * loops; }
  /// The timeline a sequence lays this tween out on; an endless tween counts one loop there.
  double SpanInSequence() const { return delay + (loops < 0 ? duration : duration * loops); }
};

/// The timeline of a sequence: its tweens and calls by start time, and where it was last put.
class SequenceDriver final : public TweenDriver {
 public:
  // Holds either a tween, by index and generation, or a call. The generation lets a child that was
  // killed, or whose slot was reused, be skipped.
  struct Entry {
    double at = 0;
    uint32_t child = kNone;
    uint32_t generation = 0;
    std::function<void()> call;
  };

  SequenceDriver(Tweens& tweens, uint32_t self) : tweens(tweens), self(self) {}
  // Reached when the sequence has an ease other than Linear; ApplyAt drives a linear one directly.
  void Apply(float eased, float /*linear*/) override {
    tweens.DriveSequence(*this, static_cast<double>(eased) * duration);
  }
  void LoopRestarted(bool fromEnd) override;

  Tweens& tweens;
  uint32_t self;
  std::vector<Entry> entries;
  double duration = 0;
  // Start of the entry last appended or joined, which is where Join places the next one.
  double lastStart = 0;
  // Starts below zero so that a call placed at time 0 lies inside the first window that is driven.
  double lastTime = -1;
  bool unsorted = false;
};

// Forgets where the timeline and its children were, nested sequences included, so the next drive
// applies them all afresh. From the end, `lastTime` lies past the duration, so the next drive
// counts as backwards and a call exactly at the end is inside its window.
void SequenceDriver::LoopRestarted(bool fromEnd) {
  lastTime = fromEnd ? duration + 1 : -1;
  for (const Entry& entry : entries) {
    if (entry.child == kNone) continue;
    if (Tweens::Record* child = tweens.Find(entry.child, entry.generation)) {
      child->lastLocal = fromEnd ? kForever : -1;
      if (child->sequence != nullptr) child->sequence->LoopRestarted(fromEnd);
    }
  }
}

Tweens::Tweens(World& world) : world_(world), self_(std::make_shared<Tweens*>(this)) {}

Tweens::~Tweens() = default;

// Gives null for a killed tween as well as for a released or reused slot, so callers need no check
// of their own for either.
Tweens::Record* Tweens::Find(uint32_t index, uint32_t generation) const {
  if (index >= records_.size()) return nullptr;
  Record& record = *records_[index];
  return record.live && !record.killed && record.generation == generation ? &record : nullptr;
}

TweenHandle Tweens::MakeHandle(uint32_t index) const {
  return TweenHandle(self_, index, records_[index]->generation);
}

TweenHandle Tweens::Add(Handle<Thing> target, std::unique_ptr<TweenDriver> driver, float seconds) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    records_.push_back(std::make_unique<Record>());
  }
  Record& record = *records_[index];
  uint32_t generation = record.generation;
  // The generation must outlive the reset. If it fell back to 1, an old handle to this slot could
  // match the new tween.
  record = Record{};
  record.generation = generation;
  record.live = true;
  record.target = target;
  record.driver = std::move(driver);
  // NaN and infinity become 0, as do negative lengths; such a tween reaches its end on its first
  // advance.
  record.duration = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
  record.ease = defaultEase;
  active_.push_back(index);
  return MakeHandle(index);
}

// The record is added first because the timeline needs its index. Its duration starts at 0 and
// grows as AddToSequence lays out entries.
Sequence Tweens::NewSequence(Handle<Thing> owner) {
  TweenHandle handle = Add(owner, nullptr, 0);
  Record& record = *records_[handle.index_];
  auto driver = std::make_unique<SequenceDriver>(*this, handle.index_);
  record.sequence = driver.get();
  record.driver = std::move(driver);
  record.ease = Ease::Linear;
  return Sequence(self_, handle.index_, handle.generation_);
}

bool Tweens::TargetAlive(const Record& record) const {
  return record.target.IsEmpty() || record.target.IsAlive();
}

// Runs a callback that may kill its own tween, so callers look at `killed` again before they go
// on.
void Tweens::Raise(Record& record, std::function<void()> Record::*callback) {
  if (!(record.*callback)) return;
  // Moved out while it runs, so that a call which replaces or re-raises it stays safe.
  std::function<void()> call = std::move(record.*callback);
  // A moved-from function has no specified state, so it is emptied by hand; the test below relies
  // on empty meaning that nothing replaced it.
  record.*callback = nullptr;
  call();
  if (record.live && !(record.*callback)) record.*callback = std::move(call);
}

void Tweens::Frame(float dt) {
  double scaled = dt;
  double unscaled = world_.time.unscaledDeltaTime;
  // Tweens that callbacks add during the loop lie past this count and wait for the next frame.
  // Indexing, unlike iterators, survives the growth of the list.
  size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    Record& record = *records_[active_[i]];
    if (record.killed || record.parent != kNone) continue;
    Advance(record, record.unscaled ? unscaled : scaled);
  }
  // Slots are given back only after the loop, when no Advance still holds a reference to one. A
  // killed child just leaves the list here, since its sequence releases it.
  std::erase_if(active_, [this](uint32_t index) {
    Record& record = *records_[index];
    if (record.parent != kNone && !record.killed) return true;  // its sequence drives it now
    if (!record.killed) return false;
    if (record.parent == kNone) Release(index);
    return true;
  });
}

void Tweens::Release(uint32_t index) {
  Record& record = *records_[index];
  if (!record.live) return;
  if (record.sequence != nullptr) {
    for (const auto& entry : record.sequence->entries) {
      // Compares generations rather than calling Find, which would refuse the children because
      // they are already killed.
      if (entry.child != kNone && records_[entry.child]->generation == entry.generation) Release(entry.child);
    }
  }
  // `parent` is left set on purpose. A child released through its sequence may still be in the
  // active list, and Frame drops it there because it has a parent; otherwise its index would stay
  // in the list and be added a second time on reuse.
  record.live = false;
  record.killed = false;
  ++record.generation;
  record.sequence = nullptr;
  record.driver.reset();
  record.onStart = record.onPlay = record.onUpdate = nullptr;
  record.onComplete = record.onRewind = record.onKill = nullptr;
  record.waiters.clear();
  free_.push_back(index);
}

// Moves one top-level tween by a frame. Each callback can kill it, and onPlay can also pause it,
// hence the checks after every step.
void Tweens::Advance(Record& record, double dt) {
  if (!record.playing) return;
  if (!TargetAlive(record)) {
    KillNow(record, false);
    return;
  }
  if (record.delayLeft > 0 && !record.backwards) {
    record.delayLeft -= dt;
    if (record.delayLeft > 0) return;
    // Time left over from the delay goes into the tween: with 0.1 left and a step of 0.25, it
    // moves on by 0.15 in the same frame.
    dt = -record.delayLeft;
    record.delayLeft = 0;
  }
  if (!record.started) {
    Start(record);
    if (record.killed) return;
  }
  if (record.playPending) {
    record.playPending = false;
    Raise(record, &Record::onPlay);
    if (record.killed || !record.playing) return;
  }
  double before = record.elapsed;
  double after = record.backwards ? before - dt : before + dt;
  bool atEnd = false;
  if (!record.backwards && after >= record.Total()) {
    after = record.Total();
    atEnd = true;
  } else if (record.backwards && after <= 0) {
    after = 0;
    atEnd = true;
  }
  MoveTo(record, before, after);
  if (record.killed) return;
  Raise(record, &Record::onUpdate);
  if (record.killed) return;
  if (atEnd) record.backwards ? ReachedStart(record) : Finish(record);
}

// Runs once per tween; Restart and Rewind leave `started` set. Begin comes before Distance, so the
// driver has begun when its distance is asked for.
void Tweens::Start(Record& record) {
  record.started = true;
  record.delayLeft = 0;
  record.driver->Begin();
  if (record.speedBased) {
    double speed = record.duration;
    // A distance of 10 at speed 5 gives 2 seconds. A speed of 0 gives no duration, so the tween
    // ends at once.
    record.duration = speed > 0 ? record.driver->Distance() / speed : 0;
  }
  Raise(record, &Record::onStart);
}

namespace {

// Finds the zero-based loop of a time. The last loop includes its own end: with 3 loops of 2
// seconds, time 6 gives loop 2, not 3, so MoveTo arrives at fraction 1 instead of at the start of
// a fourth loop.
int64_t LoopOf(double duration, int loops, double elapsed) {
  if (!(duration > 0)) return 0;
  double loop = std::floor(elapsed / duration);
  if (loops > 0) loop = std::min(loop, static_cast<double>(loops - 1));
  return SaturatingCast<int64_t>(std::max(loop, 0.0));
}

}  // namespace

// Sets the time and applies it, stopping at a turn on the way. With loops of 1 second, going from
// 0.9 to 1.1 applies loop 0 at 1 and then loop 1 at 0.1; going back applies loop 1 at 0 and then
// loop 0 at 0.9.
void Tweens::MoveTo(Record& record, double before, double after) {
  record.elapsed = after;
  if (record.duration > 0 && record.loops != 1) {
    int64_t oldLoop = LoopOf(record.duration, record.loops, before);
    int64_t newLoop = LoopOf(record.duration, record.loops, after);
    if (oldLoop != newLoop) {
      // Land on the turn first, so a loop's end is never skipped by a long frame.
      bool forward = newLoop > oldLoop;
      ApplyAt(record, oldLoop, forward ? 1 : 0);
      if (record.killed || !TargetAlive(record)) return;
      // In Restart mode the position jumps from one end to the other, so the driver must forget
      // its last one. Yoyo turns on the spot, and what the driver remembers still holds.
      if (record.loopMode == LoopMode::Restart) record.driver->LoopRestarted(!forward);
    }
  }
  int64_t loop = LoopOf(record.duration, record.loops, after);
  // Without a duration there is nothing to divide by, so the direction alone picks the end to land
  // on.
  double fraction =
      record.duration > 0
          ? std::clamp((after - static_cast<double>(loop) * record.duration) / record.duration, 0.0, 1.0)
          : (record.backwards ? 0.0 : 1.0);
  ApplyAt(record, loop, fraction);
}

void Tweens::ApplyAt(Record& record, int64_t loop, double fraction) {
  if (!TargetAlive(record)) return;
  // Mirrored before easing, so odd loops run back along the same curve: a fraction of 0.25 becomes
  // 0.75.
  if (record.loopMode == LoopMode::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  auto linear = static_cast<float>(fraction);
  if (record.sequence != nullptr && record.ease == Ease::Linear) {
    // A sequence's timeline keeps double precision, so parts meet exactly where they join.
    DriveSequence(*record.sequence, fraction * record.sequence->duration);
    return;
  }
  record.driver->Apply(ApplyEase(record.ease, linear), linear);
}

// `complete` is set before waiters and callbacks run, so they already see a finished tween.
void Tweens::Finish(Record& record) {
  record.complete = true;
  record.playing = false;
  ResumeWaiters(record);
  Raise(record, &Record::onComplete);
  if (record.killed) return;
  if (record.autoKill) KillNow(record, true);
}

// A tween that has run back to its start is not killed, whatever autoKill says; it stays paused
// there and can be played again.
void Tweens::ReachedStart(Record& record) {
  record.playing = false;
  record.backwards = false;
  ResumeWaiters(record);
  Raise(record, &Record::onRewind);
}

// Jumps to the end and skips what is left of the delay, since Start clears it. An endless tween
// has no end, so it lands on the end of its first loop.
void Tweens::CompleteNow(Record& record) {
  if (record.killed) return;
  if (!TargetAlive(record)) {
    KillNow(record, false);
    return;
  }
  if (!record.started) {
    Start(record);
    if (record.killed) return;
  }
  // Cleared before the move, as a tween without a duration would otherwise land on its start.
  record.backwards = false;
  if (record.loops < 0) {
    record.elapsed = record.duration;
    ApplyAt(record, 0, 1);
  } else {
    MoveTo(record, record.elapsed, record.Total());
  }
  if (record.killed) return;
  Finish(record);
}

void Tweens::KillNow(Record& record, bool raise) {
  if (record.killed || !record.live) return;
  // Marked before anything else runs, so a callback that kills the same tween again returns at the
  // top and onKill is raised once. Children are killed without their onKill.
  record.killed = true;
  record.playing = false;
  ResumeWaiters(record);
  if (record.sequence != nullptr) {
    for (const auto& entry : record.sequence->entries) {
      if (Record* child = entry.child != kNone ? Find(entry.child, entry.generation) : nullptr)
        KillNow(*child, false);
    }
  }
  if (raise) Raise(record, &Record::onKill);
}

void Tweens::ResumeWaiters(Record& record) {
  for (uint64_t waitId : record.waiters) world_.scheduler.Complete(waitId);
  // Cleared so that no id is completed twice, as Finish and the KillNow that follows it both come
  // here.
  record.waiters.clear();
}

void Tweens::Restart(Record& record) {
  if (!TargetAlive(record)) return;
  if (record.started) {
    // The order matters for a sequence. Applying the start first drives its children back from
    // where they are; only then is the position forgotten, so that calls at time 0 run again. A
    // tween that has not started has changed nothing and skips both.
    ApplyAt(record, 0, 0);
    if (record.killed) return;
    record.driver->LoopRestarted(false);
  }
  record.elapsed = 0;
  record.delayLeft = record.delay;
  record.complete = false;
  record.backwards = false;
  record.playing = true;
  record.playPending = true;
}

// Same reset as Restart, but the tween is left paused and onRewind is raised.
void Tweens::Rewind(Record& record) {
  if (!TargetAlive(record)) return;
  if (record.started) {
    ApplyAt(record, 0, 0);
    if (record.killed) return;
    record.driver->LoopRestarted(false);
  }
  record.elapsed = 0;
  record.delayLeft = record.delay;
  record.complete = false;
  record.backwards = false;
  record.playing = false;
  Raise(record, &Record::onRewind);
}

// --- Targets ---------------------------------------------------------------------------------

size_t Tweens::Kill(Handle<Thing> target, bool complete) {
  size_t killed = 0;
  // Works on a list of handles taken beforehand, because callbacks may change the active list
  // while it runs.
  for (const TweenHandle& handle : Of(target)) {
    Record* record = Find(handle.index_, handle.generation_);
    if (record == nullptr) continue;  // a callback of an earlier one killed it
    if (complete) CompleteNow(*record);
    // Does nothing if completing has already killed the tween, so onKill is not raised twice.
    KillNow(*record, true);
    ++killed;
  }
  return killed;
}

size_t Tweens::Complete(Handle<Thing> target) {
  auto found = Of(target);
  for (const TweenHandle& handle : found) {
    if (Record* record = Find(handle.index_, handle.generation_)) CompleteNow(*record);
  }
  // Counts the tweens found at the start, including one that a callback killed before its turn
  // came.
  return found.size();
}

std::vector<TweenHandle> Tweens::Of(Handle<Thing> target) const {
  std::vector<TweenHandle> found;
  for (uint32_t index : active_) {
    const Record& record = *records_[index];
    if (record.live && !record.killed && record.parent == kNone && record.target == target)
      found.push_back(MakeHandle(index));
  }
  return found;
}

// Uses the same test as Of without building handles; the two must change together.
size_t Tweens::CountOf(Handle<Thing> target) const {
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [&](uint32_t index) {
    const Record& record = *records_[index];
    return record.live && !record.killed && record.parent == kNone && record.target == target;
  }));
}

// Paused tweens and finished ones that are kept count too, since `playing` is not looked at.
size_t Tweens::ActiveCount() const {
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [&](uint32_t index) {
    const Record& record = *records_[index];
    return record.live && !record.killed && record.parent == kNone;
  }));
}

void Tweens::KillAll() {
  // Tweens created by an onKill callback lie past this count and survive. Children are reached
  // through their sequence.
  size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    Record& record = *records_[active_[i]];
    if (record.parent == kNone) KillNow(record, true);
  }
}

// --- Sequences -------------------------------------------------------------------------------

void Tweens::AddToSequence(const Sequence& sequence, const TweenHandle& tween, int placement, float seconds,
                           std::function<void()> call) {
  Record* owner = Find(sequence.index_, sequence.generation_);
  if (owner == nullptr || owner->sequence == nullptr) return;
  SequenceDriver& timeline = *owner->sequence;
  SequenceDriver::Entry entry;
  // Appending A of 1 second puts it at 0, and appending B of 2 seconds puts it at 1 and makes the
  // length 3. Joining C of 3 seconds then starts it at 1 beside B, and the length becomes 4.
  double at = placement == kAppend ? timeline.duration
              : placement == kJoin ? timeline.lastStart
                                   : std::max(0.0, static_cast<double>(seconds));
  entry.at = at;
  double span = 0;
  if (call) {
    // The kind of entry follows from what was passed: a call wins, then a tween of this system,
    // and an append with neither is an interval, which only adds length.
    entry.call = std::move(call);
  } else if (tween.System() == this) {
    Record* child = Find(tween.index_, tween.generation_);
    if (child == nullptr) return;
    if (child->parent != kNone || child == owner) {
      Log::Warning("[Tweens] A tween can be in one sequence only; it was not added again");
      return;
    }
    // From here on Frame no longer advances the tween and takes it off the active list.
    child->parent = sequence.index_;
    entry.child = tween.index_;
    entry.generation = tween.generation_;
    // Measured once, at this point. A delay or loop count set on the child later does not lengthen
    // the timeline, so set them before adding it.
    span = child->SpanInSequence();
  } else if (placement != kAppend || !std::isfinite(seconds)) {
    return;
  } else {
    span = std::max(0.0, static_cast<double>(seconds));  // an interval
  }
  if (entry.call || entry.child != kNone) {
    if (!timeline.entries.empty() && timeline.entries.back().at > at) timeline.unsorted = true;
    timeline.entries.push_back(std::move(entry));
  }
  // Insert leaves this alone, so a Join after an Insert still lines up with the last appended or
  // joined entry.
  if (placement != kInsert) timeline.lastStart = at;
  timeline.duration = std::max(timeline.duration, at + span);
  // The record keeps its own copy, because the loop and end arithmetic of Advance and MoveTo reads
  // it there.
  owner->duration = timeline.duration;
}

// Puts every child where it belongs at `time` and runs the calls passed since the last drive.
// Sorting comes first, as both passes depend on entries being in order of start; entries with
// equal starts keep the order they were added in.
void Tweens::DriveSequence(SequenceDriver& sequence, double time) {
  auto& entries = sequence.entries;
  if (sequence.unsorted) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.at < b.at; });
    sequence.unsorted = false;
  }
  Record& self = *records_[sequence.self];
  double last = sequence.lastTime;
  bool forward = time >= last;
  // Stored before any callback runs. A call that restarts this sequence resets it, and storing it
  // afterwards would undo that.
  sequence.lastTime = time;
  auto child = [&](size_t i) -> Record* {
    const auto& entry = entries[i];
    return entry.child == kNone ? nullptr : Find(entry.child, entry.generation);
  };
  // The function is moved out because running it may add entries, which can move the whole list.
  // It is put back by index so that it can run again in a later loop.
  auto call = [&](size_t i) {
    std::function<void()> run = std::move(entries[i].call);
    entries[i].call = nullptr;
    run();
    if (self.live && i < entries.size() && !entries[i].call) entries[i].call = std::move(run);
  };
  // Tweens the time has not reached or has passed are settled first, those it is inside
  // last, so that of several tweens on one property the current one has the final say.
  size_t count = entries.size();
  if (forward) {
    // Matters after a loop restarts: children still at their end from the previous loop go back to
    // their start, latest first, before the current one is applied over them.
    for (size_t i = count; i-- > 0;) {
      if (Record* tween = child(i); tween != nullptr && time < entries[i].at)
        DriveChild(*tween, time - entries[i].at);
      if (self.killed) return;
    }
    for (size_t i = 0; i < count; ++i) {
      double at = entries[i].at;
      if (entries[i].child == kNone) {
        // The window leaves out the old time and includes the new one. Going from 1 to 2 runs a
        // call at 2 but not one at 1, which ran on the drive that reached it.
        if (last < at && at <= time && entries[i].call) call(i);
      } else if (Record* tween = child(i); tween != nullptr && time >= at) {
        DriveChild(*tween, time - at);
      }
      if (self.killed) return;
    }
  } else {
    for (size_t i = 0; i < count; ++i) {
      Record* tween = child(i);
      // The mirror of the forward case: tweens that end at or before `time` are put at their end
      // first, so an earlier one cannot overwrite the one being run back.
      if (tween != nullptr && time >= entries[i].at + tween->SpanInSequence())
        DriveChild(*tween, time - entries[i].at);
      if (self.killed) return;
    }
    for (size_t i = count; i-- > 0;) {
      double at = entries[i].at;
      if (entries[i].child == kNone) {
        // Calls run on the way back too. Going from 2 to 1 runs a call at 2 but not one at 1,
        // which waits until the time drops below it.
        if (time < at && at <= last && entries[i].call) call(i);
      } else if (Record* tween = child(i); tween != nullptr && time < at + tween->SpanInSequence()) {
        DriveChild(*tween, time - at);
      }
      if (self.killed) return;
    }
  }
}

// Places a child at a time on its own timeline, delay included. Neither `playing` nor autoKill is
// looked at, so a finished child stays available for another loop or a run backwards.
void Tweens::DriveChild(Record& child, double local) {
  if (!TargetAlive(child)) {
    KillNow(child, false);
    return;
  }
  if (local < 0 && !child.started) return;  // not reached yet
  double span = child.SpanInSequence();
  local = std::clamp(local, 0.0, span);
  // A child that rests at either end is applied once and then left alone, with no onUpdate on
  // later frames.
  if (local == child.lastLocal) return;
  double before = child.lastLocal;
  bool wasAtEnd = before >= span;
  child.lastLocal = local;
  // With a delay of 0.5, local time 0.75 is 0.25 into the tween. Inside the delay, a child that
  // has started is held at its beginning and one that has not keeps waiting.
  double elapsed = local - child.delay;
  if (elapsed < 0) {
    if (!child.started) return;
    elapsed = 0;
  }
  if (!child.started) {
    Start(child);
    if (child.killed) return;
  }
  double total = child.loops < 0 ? child.duration : child.Total();
  // Set just for MoveTo, which needs the direction to place a child without a duration.
  child.backwards = local < before;
  MoveTo(child, std::clamp(before - child.delay, 0.0, total), std::min(elapsed, total));
  child.backwards = false;
  if (child.killed) return;
  Raise(child, &Record::onUpdate);
  if (child.killed) return;
  // Raised on arrival at the end, not while resting there. LoopRestarted(false) resets
  // `lastLocal`, so each loop of the sequence can complete the child again.
  if (local >= span && !wasAtEnd) {
    child.complete = true;
    Raise(child, &Record::onComplete);
  } else if (local < span) {
    child.complete = false;
  }
}

// --- Handles ---------------------------------------------------------------------------------

Tweens* TweenHandle::System() const {
  // The shared pointer is owned by the Tweens object, so a handle that outlives it gets null here.
  auto system = system_.lock();
  return system ? *system : nullptr;
}

// Looks the tween up afresh on every call, which makes the setters below do nothing once it is
// killed. Don't keep the pointer across frames, as the slot may be reused.
Tweens::Record* Tweens::Resolve(const TweenHandle& handle) {
  Tweens* system = handle.System();
  return system != nullptr ? system->Find(handle.index_, handle.generation_) : nullptr;
}

TweenHandle& TweenHandle::Eased(Ease ease) {
  if (auto* record = Tweens::Resolve(*this)) record->ease = ease;
  return *this;
}

// On a tween that has started, the new delay takes effect only when Restart or Rewind counts it
// again.
TweenHandle& TweenHandle::Delay(float seconds) {
  if (auto* record = Tweens::Resolve(*this); record != nullptr && std::isfinite(seconds)) {
    record->delay = std::max(0.0f, seconds);
    if (!record->started) record->delayLeft = record->delay;
  }
  return *this;
}

// Any negative count means endless, and 0 is raised to 1.
TweenHandle& TweenHandle::Loops(int count, LoopMode mode) {
  if (auto* record = Tweens::Resolve(*this)) {
    record->loops = count < 0 ? -1 : std::max(count, 1);
    record->loopMode = mode;
  }
  return *this;
}

TweenHandle& TweenHandle::Unscaled(bool unscaled) {
  if (auto* record = Tweens::Resolve(*this)) record->unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::From(const TweenValue& value, bool relative) {
  auto* record = Tweens::Resolve(*this);
  if (record == nullptr || (!record->target.IsEmpty() && !record->target.IsAlive())) return *this;
  if (record->driver == nullptr || !record->driver->SetFrom(value, relative)) {
    Log::Error("[Tweens] This tween cannot start from a given value of that kind");
  }
  return *this;
}

TweenHandle& TweenHandle::Relative(bool relative) {
  auto* record = Tweens::Resolve(*this);
  if (record != nullptr && (record->driver == nullptr || !record->driver->SetRelative(relative))) {
    Log::Error("[Tweens] This tween cannot be made relative");
  }
  return *this;
}

// Ignored after the start, because Start has by then used the duration as a speed or as seconds.
TweenHandle& TweenHandle::SpeedBased(bool speedBased) {
  if (auto* record = Tweens::Resolve(*this); record != nullptr && !record->started)
    record->speedBased = speedBased;
  return *this;
}

// A kept tween holds its slot after finishing, until it is killed.
TweenHandle& TweenHandle::KeepWhenDone(bool keep) {
  if (auto* record = Tweens::Resolve(*this)) record->autoKill = !keep;
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> call) {
  if (auto* record = Tweens::Resolve(*this)) record->onStart = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::OnPlay(std::function<void()> call) {
  if (auto* record = Tweens::Resolve(*this)) record->onPlay = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> call) {
  if (auto* record = Tweens::Resolve(*this)) record->onUpdate = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
  if (auto* record = Tweens::Resolve(*this)) record->onComplete = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::OnRewind(std::function<void()> call) {
  if (auto* record = Tweens::Resolve(*this)) record->onRewind = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> call) {
  if (auto* record = Tweens::Resolve(*this)) record->onKill = std::move(call);
  return *this;
}

bool TweenHandle::IsActive() const { return Tweens::Resolve(*this) != nullptr; }

// Reads true during the delay, and false for a tween inside a sequence even while that sequence
// plays.
bool TweenHandle::IsPlaying() const {
  auto* record = Tweens::Resolve(*this);
  return record != nullptr && record->playing && record->parent == kNone;
}

bool TweenHandle::IsComplete() const {
  auto* record = Tweens::Resolve(*this);
  return record != nullptr && record->complete;
}

void TweenHandle::Pause() {
  if (auto* record = Tweens::Resolve(*this)) record->playing = false;
}

// Turns a tween that is running backwards forward again without another onPlay. A finished one
// stays as it is and needs Restart or PlayBackwards.
void TweenHandle::Play() {
  auto* record = Tweens::Resolve(*this);
  if (record == nullptr || record->parent != kNone) return;
  record->backwards = false;
  if (record->complete || record->playing) return;
  record->playing = true;
  record->playPending = true;
}

// Needs a started tween. Clearing `complete` lets one that was kept after finishing run back from
// its end.
void TweenHandle::PlayBackwards() {
  auto* record = Tweens::Resolve(*this);
  if (record == nullptr || record->parent != kNone || !record->started) return;
  record->backwards = true;
  record->complete = false;
  if (record->playing || record->elapsed <= 0) return;
  record->playing = true;
  record->playPending = true;
}

void TweenHandle::Restart() {
  auto* record = Tweens::Resolve(*this);
  if (record != nullptr && record->parent == kNone) System()->Restart(*record);
}

void TweenHandle::Rewind() {
  auto* record = Tweens::Resolve(*this);
  if (record != nullptr && record->parent == kNone) System()->Rewind(*record);
}

// A tween inside a sequence can be killed on its own but not completed; the sequence then skips
// its entry and keeps its length.
void TweenHandle::Kill(bool complete) {
  auto* record = Tweens::Resolve(*this);
  if (record == nullptr) return;
  if (complete && record->parent == kNone) System()->CompleteNow(*record);
  System()->KillNow(*record, true);
}

void TweenHandle::Complete() {
  auto* record = Tweens::Resolve(*this);
  if (record != nullptr && record->parent == kNone) System()->CompleteNow(*record);
}

float TweenHandle::Elapsed() const {
  auto* record = Tweens::Resolve(*this);
  // The cap keeps the value inside the range of float, where the cast is defined.
  return record != nullptr ? static_cast<float>(std::min(record->elapsed, 3.0e38)) : 0.0f;
}

float TweenHandle::Duration() const {
  auto* record = Tweens::Resolve(*this);
  return record != nullptr ? static_cast<float>(record->duration) : 0.0f;
}

// A killed tween counts as done, so awaiting it does not wait.
bool TweenHandle::await_ready() const {
  auto* record = Tweens::Resolve(*this);
  return record == nullptr || record->complete;
}

bool TweenHandle::Await(const std::shared_ptr<TaskState>& task) const {
  auto* record = Tweens::Resolve(*this);
  if (record == nullptr || record->complete) return false;
  if (task->scheduler == nullptr) {
    Log::Error("[Tweens] A tween was awaited with no scheduler; the routine is dropped");
    task->cancelled = true;
    return false;
  }
  // The id is kept with the tween, and ResumeWaiters completes it when the tween finishes, is
  // killed or runs back to its start.
  uint64_t waitId = task->scheduler->Suspend(task, Scheduler::WaitKind::External, 0);
  if (waitId != 0) record->waiters.push_back(waitId);
  return true;
}

// --- Sequence building -----------------------------------------------------------------------

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (Tweens* system = System()) system->AddToSequence(*this, tween, kAppend, 0, nullptr);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (Tweens* system = System()) system->AddToSequence(*this, tween, kJoin, 0, nullptr);
  return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
  if (Tweens* system = System()) system->AddToSequence(*this, tween, kInsert, seconds, nullptr);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // The empty handle with no call is what AddToSequence takes as an interval. Negative lengths
  // count as 0, and ones that are not finite are ignored.
  if (Tweens* system = System()) system->AddToSequence(*this, TweenHandle(), kAppend, seconds, nullptr);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
  // An empty call is turned away here, as AddToSequence would take it for an interval.
  if (Tweens* system = System(); system != nullptr && call)
    system->AddToSequence(*this, TweenHandle(), kAppend, 0, std::move(call));
  return *this;
}

// A call placed past the end lengthens the sequence: at 5 in one of 3 seconds, the length becomes
// 5.
Sequence& Sequence::InsertCallback(float seconds, std::function<void()> call) {
  if (Tweens* system = System(); system != nullptr && call)
    system->AddToSequence(*this, TweenHandle(), kInsert, seconds, std::move(call));
  return *this;
}

}  // namespace engine
